/*
 * Gets and replaces the app-wide AppEvents through one sharedInstanceOf slot, named with
 * LocalAppEvents.
 */
#include "AppEvents.h"

#include "LocalAppEvents.h"

AppEvents &AppEvents::shared()
{
    return sharedInstanceOf<AppEvents, LocalAppEvents>().get();
}

void AppEvents::setShared(std::unique_ptr<AppEvents> events)
{
    sharedInstanceOf<AppEvents, LocalAppEvents>().replace(std::move(events));
}
