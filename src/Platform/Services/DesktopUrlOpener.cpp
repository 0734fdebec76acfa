#include "DesktopUrlOpener.h"

#include "SystemSettingsPage.h"

#include <QCoreApplication>
#include <QProcess>

bool DesktopUrlOpener::canOpen(const QUrl &url) const
{
    return url.isValid() && !url.scheme().isEmpty();
}

void DesktopUrlOpener::open(const QUrl &url)
{
    if (!canOpen(url)) {
        return;
    }
    if (url == appSettingsUrl) {
        SystemSettingsPage::shared().open();
        return;
    }
    // Owned by the application: xdg-open may wait for the program it starts, and its
    // answer still counts after the screen that asked is gone.
    auto *opening = new QProcess(QCoreApplication::instance());
    QObject::connect(opening, &QProcess::finished, opening,
                     [opening](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) {
                             sayCannotOpen();
                         }
                         opening->deleteLater();
                     });
    QObject::connect(opening, &QProcess::errorOccurred, opening, [opening](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            sayCannotOpen();
            opening->deleteLater();
        }
    });
    opening->start(QStringLiteral("xdg-open"), {QString::fromUtf8(url.toEncoded())});
}
