#include "UrlOpener.h"

#include "DesktopUrlOpener.h"

UrlOpener &UrlOpener::shared()
{
    return sharedInstanceOf<UrlOpener, DesktopUrlOpener>().get();
}

void UrlOpener::setShared(std::unique_ptr<UrlOpener> opener)
{
    sharedInstanceOf<UrlOpener, DesktopUrlOpener>().replace(std::move(opener));
}

void UrlOpener::openAppSettings()
{
    if (canOpen(appSettingsUrl)) {
        open(appSettingsUrl);
    }
}
