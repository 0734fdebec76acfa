/*
 * Reaches the one shared relauncher through sharedInstanceOf, with ProcessAppRelauncher as its
 * default kind; setShared puts another in place.
 */
#include "AppRelauncher.h"

#include "ProcessAppRelauncher.h"

AppRelauncher &AppRelauncher::shared()
{
    return sharedInstanceOf<AppRelauncher, ProcessAppRelauncher>().get();
}

void AppRelauncher::setShared(std::unique_ptr<AppRelauncher> relauncher)
{
    sharedInstanceOf<AppRelauncher, ProcessAppRelauncher>().replace(std::move(relauncher));
}
