#include "DesktopUrlOpener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::canOpen(const QUrl &url) const
{
    return url.isValid() && url != appSettingsUrl && !url.scheme().isEmpty();
}

void DesktopUrlOpener::open(const QUrl &url)
{
    if (canOpen(url)) {
        QDesktopServices::openUrl(url);
    }
}
