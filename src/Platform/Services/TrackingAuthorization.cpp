/*
 * Both accessors go through sharedInstanceOf with the same pair of types,
 * DeniedTrackingAuthorization as the second; setShared hands it a replacement.
 */
#include "TrackingAuthorization.h"

#include "DeniedTrackingAuthorization.h"

TrackingAuthorization &TrackingAuthorization::shared()
{
    return sharedInstanceOf<TrackingAuthorization, DeniedTrackingAuthorization>().get();
}

void TrackingAuthorization::setShared(std::unique_ptr<TrackingAuthorization> authorization)
{
    sharedInstanceOf<TrackingAuthorization, DeniedTrackingAuthorization>().replace(std::move(authorization));
}
