/*
 * Relaunches the application in two steps. relaunch records the program and its arguments in a
 * function-local static and quits the event loop. startIfAsked, called once the loop has ended,
 * takes that record and starts a detached process from it. Without a recorded request,
 * startIfAsked does nothing and reports success.
 */
#include "ProcessAppRelauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <optional>

Q_LOGGING_CATEGORY(relauncherLog, "vesk.relaunch")

namespace {

struct Start
{
    QString program;
    QStringList arguments;
};

// Asked for on the GUI thread, carried out after the application is gone.
std::optional<Start> &askedStart()
{
    static std::optional<Start> start;
    return start;
}

} // namespace

bool ProcessAppRelauncher::canRelaunch() const
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    // The name must match exactly, so a test binary or another tool that links the same code gets
    // false here.
    return executable.isExecutable() && executable.fileName() == QLatin1String(appExecutableName);
}

bool ProcessAppRelauncher::relaunch()
{
    if (!canRelaunch()) {
        return false;
    }
    // mid(1) drops the first argument, the program itself, because startDetached takes the program
    // separately.
    askedStart() = Start{QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)};
    QCoreApplication::quit();
    return true;
}

bool ProcessAppRelauncher::startIfAsked()
{
    // exchange clears the request, so a second call starts nothing.
    const std::optional<Start> start = std::exchange(askedStart(), std::nullopt);
    if (!start) {
        return true;
    }
    // Only a failed start returns false; the choice that led to the relaunch has already been
    // written.
    if (!QProcess::startDetached(start->program, start->arguments)) {
        qCWarning(relauncherLog) << "cannot start" << start->program
                                 << "again; the chosen language applies at the next start";
        return false;
    }
    return true;
}
