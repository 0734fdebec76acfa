/*
 * Starts the backend with port 0 and any extra arguments, and reads the port it picked from the
 * first line of its standard output. It then reads standard error instead, where the request log
 * builds up for log() and waitForLog(). The destructor kills the process and waits for it to end.
 */
#include "BackendProcess.h"

#include <QDeadlineTimer>

namespace {

constexpr int startTimeoutMilliseconds = 10000;

} // namespace

BackendProcess::BackendProcess(const QStringList &extraArguments, Log log)
{
    if (log == Log::discarded) {
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    m_process.setProgram(QStringLiteral(VESK_BACKEND_EXECUTABLE));
    m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + extraArguments);
    m_process.start();
    if (!m_process.waitForStarted(startTimeoutMilliseconds)) {
        return;
    }
    const QDeadlineTimer deadline(startTimeoutMilliseconds);
    // Stops early if the process exits or the deadline passes; a missing or unreadable line then
    // parses to 0, which isRunning() reports as not running.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt());
    // From here on only the request log on standard error is of interest.
    m_process.setReadChannel(QProcess::StandardError);
}

BackendProcess::~BackendProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

QUrl BackendProcess::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QString BackendProcess::log()
{
    m_log += QString::fromUtf8(m_process.readAllStandardError());
    return m_log;
}

bool BackendProcess::waitForLog(const QRegularExpression &pattern)
{
    const QDeadlineTimer deadline(startTimeoutMilliseconds);
    // Each pass adds any new standard error; false once ten seconds pass or nothing more arrives
    // before then.
    while (!log().contains(pattern)) {
        if (deadline.hasExpired() ||
            !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
    }
    return true;
}
