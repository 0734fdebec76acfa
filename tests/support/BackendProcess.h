#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

// The real vesk-backend executable, started on a free loopback port for one test
// and stopped when the object goes.
class BackendProcess
{
public:
    // Whether its request log is read. A benchmark discards it: the pipe's reads would wake
    // the thread that owns this object, which is the one being measured.
    enum class Log
    {
        kept,
        discarded
    };

    explicit BackendProcess(const QStringList &extraArguments = {}, Log log = Log::kept);
    ~BackendProcess();

    BackendProcess(const BackendProcess &) = delete;
    BackendProcess &operator=(const BackendProcess &) = delete;

    // False when the backend did not start or did not report its port in time.
    bool isRunning() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QUrl url(const QString &path = {}) const;
    // What the backend wrote to standard error so far (its request log; nothing when discarded).
    QString log();
    // Waits until the log holds a line that matches, or the backend stops writing.
    bool waitForLog(const QRegularExpression &pattern);

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_log;
};
