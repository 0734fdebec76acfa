#pragma once

// Linux has no tracking permission: every request is answered "denied", from a worker thread.

#include "TrackingAuthorization.h"

class DeniedTrackingAuthorization : public TrackingAuthorization
{
public:
    void requestAuthorization(std::function<void(Status status)> completion) override;
};
