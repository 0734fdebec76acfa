#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The app's one HTTP connection to its backend, on the GUI thread. A post answers
// with the reply's bytes, or with none when no whole reply came: a transport failure
// (a dropped connection included), the deadline passed, a body shorter than its
// announced length, or a body over the size limit. The status is not looked at: the
// backend's reply is judged by its body alone. A post is sent once: a connection that
// drops is never answered by sending the request again.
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

    // Posts body (or no body) to path under the configured backend address. done runs
    // once, on the GUI thread.
    void post(const QString &path, const Headers &headers, const std::optional<QByteArray> &body,
              Completion done);

    // For tests: a shorter deadline, so that a server that never answers ends quickly.
    void setDeadline(int milliseconds) { m_deadlineMilliseconds = milliseconds; }

private:
    BackendClient() = default;
    QNetworkAccessManager &manager();
    static void finish(QNetworkReply *reply, const Completion &done);
    // Whether the reply's bytes are all that the server sent.
    static bool isComplete(const QNetworkReply &reply, qint64 received);

    QNetworkAccessManager *m_manager = nullptr;
    int m_deadlineMilliseconds = defaultDeadlineMilliseconds;
};
