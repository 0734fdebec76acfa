#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The app's one HTTP connection to its backend, on a network thread of its own, so the GUI
// thread never streams an upload or reads a reply. A post answers with the reply's bytes,
// or with none when no whole reply came: a transport failure (a dropped connection
// included), the deadline passed, a body shorter than its announced length, or a body over
// the size limit. The status is not looked at: the backend's reply is judged by its body
// alone. A post is sent once: a connection that drops is never answered by sending the
// request again. The thread ends when the application does; a request still on its way
// then ends with no reply.
class BackendClient : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Completion = std::function<void(std::optional<QByteArray> body)>;

    // A request waits at most this long, however slowly its bytes trickle in.
    static constexpr int defaultDeadlineMilliseconds = 60 * 1000;
    // A reply body larger than this is not read further.
    static constexpr qint64 maximumReplySize = 64 * 1024 * 1024;

    static BackendClient &shared();

    // Posts body (or no body) to path under the configured backend address; may be called
    // from any thread. done runs once, on the network thread: it hands anything slow on.
    void post(const QString &path, const Headers &headers, const std::optional<QByteArray> &body,
              Completion done);

    // For tests: a shorter deadline, so that a server that never answers ends quickly.
    void setDeadline(int milliseconds) { m_deadlineMilliseconds = milliseconds; }

private:
    BackendClient();
    ~BackendClient() override;
    // Runs on the network thread.
    void send(const QString &path, const Headers &headers, const QByteArray &body, const Completion &done);
    // Ends the requests on their way and the thread; at the application's end.
    void stop();
    static void finish(QNetworkReply *reply, const Completion &done);
    // Whether the reply's bytes are all that the server sent.
    static bool isComplete(const QNetworkReply &reply, qint64 received);

    QThread m_thread;
    // Lives on the network thread: the context of every call there, and the manager's parent.
    QObject *m_networkContext;
    QNetworkAccessManager *m_manager = nullptr; // made and used on the network thread
    std::atomic<int> m_deadlineMilliseconds = defaultDeadlineMilliseconds;
    // Once stopped, nothing more is handed to the thread.
    std::mutex m_postMutex;
    bool m_stopped = false;
};
