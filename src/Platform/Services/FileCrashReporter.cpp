#include "FileCrashReporter.h"

#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;
QtMsgType lowestKept = QtWarningMsg;
// Lock-free, so the fatal-signal handler may read it.
std::atomic<int> logDescriptor = -1;
QMutex logMutex;
// The log stayed busy when it was opened (another process holds a lease on it): it is opened
// with the first message after it is free. Guarded by logMutex.
bool logBusy = false;

void openLog(RegularFile::Waiting waiting)
{
    if (const int earlier = logDescriptor.exchange(-1); earlier >= 0) {
        ::close(earlier);
    }
    logDescriptor = RegularFile::openDescriptor(FileCrashReporter::logPath(), O_WRONLY | O_CREAT | O_APPEND,
                                                0600, waiting);
    logBusy = logDescriptor < 0 && errno == RegularFile::busy;
}

// Qt's message types are not numbered by severity.
int severity(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 0;
    case QtInfoMsg:
        return 1;
    case QtWarningMsg:
        return 2;
    case QtCriticalMsg:
        return 3;
    case QtFatalMsg:
        return 4;
    }
    return 4;
}

void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (severity(type) >= severity(lowestKept)) {
        static const char *names[] = {"debug", "warning", "critical", "fatal", "info"};
        const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                                names[type] + ' ' + (context.category ? context.category : "") + ": " +
                                message.toUtf8() + '\n';
        const QMutexLocker locker(&logMutex);
        if (logBusy) {
            // Any thread may log: none waits for the file.
            openLog(RegularFile::Waiting::never);
        }
        if (logDescriptor >= 0 && ::write(logDescriptor, line.constData(), size_t(line.size())) < 0) {
            // Nothing more can be done when the log cannot be written.
        }
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

// Only async-signal-safe calls: a fixed message, then the default action.
void onFatalSignal(int signal)
{
    static const char message[] = "fatal signal\n";
    if (logDescriptor >= 0 && ::write(logDescriptor, message, sizeof(message) - 1) < 0) {
        // The process is going down either way.
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QtMsgType lowestTypeFor(CrashReporter::LogLevel level)
{
    switch (level) {
    case CrashReporter::LogLevel::debug:
        return QtDebugMsg;
    case CrashReporter::LogLevel::info:
        return QtInfoMsg;
    case CrashReporter::LogLevel::warning:
    case CrashReporter::LogLevel::error:
        return QtWarningMsg;
    }
    return QtWarningMsg;
}

} // namespace

QString FileCrashReporter::logPath()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("crash.log"));
}

void FileCrashReporter::configure()
{
    if (m_configured) {
        return;
    }
    m_configured = true;
    QDir().mkpath(AppConfiguration::dataDirectory());
    {
        const QMutexLocker locker(&logMutex);
        openLog(RegularFile::Waiting::asThisThreadMay);
    }
    // Qt's warnings are the app's errors: at the error level they are kept with
    // criticals and fatals; debug and info messages are not.
    lowestKept = lowestTypeFor(m_level);
    // The handler is the process's, installed once: a second reporter (a test's) would
    // otherwise hand every message on to the handler itself, again and again.
    static std::once_flag installed;
    std::call_once(installed, [] {
        previousHandler = qInstallMessageHandler(writeMessage);
        for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
            std::signal(signal, onFatalSignal);
        }
    });
}
