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
// with the reply's bytes, or with none when no bytes came: a transport failure, the
// deadline passed, or a body over the size limit. Statuses and headers are not
// looked at: the backend's reply is judged by its body alone.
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

    QNetworkAccessManager *m_manager = nullptr;
    int m_deadlineMilliseconds = defaultDeadlineMilliseconds;
};
