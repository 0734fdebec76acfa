#include "ProcessAppRelauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

bool ProcessAppRelauncher::canRelaunch() const
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return executable.isExecutable() && executable.fileName() == QLatin1String(appExecutableName);
}

void ProcessAppRelauncher::relaunch()
{
    if (!canRelaunch()) {
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    // Connected after the app's own handlers of the quit, so the new start comes after
    // they have stored everything.
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] {
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                QCoreApplication::arguments().mid(1));
    });
    QCoreApplication::quit();
}
