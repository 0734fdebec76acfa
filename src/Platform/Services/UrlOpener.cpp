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

bool UrlOpener::openIfPossible(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty() || !canOpen(url)) {
        return false;
    }
    open(url);
    return true;
}

void UrlOpener::openAppSettings()
{
    openIfPossible(appSettingsUrl);
}
