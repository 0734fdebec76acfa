/*
 * Drives blocking HTTP exchanges with the backend for tests. post and get start a request through
 * the member network manager. wait spins the event loop until the reply finishes or 30 seconds
 * pass, then collects status, body, error and elapsed time. raw uses a plain socket, so tests can
 * send malformed or partial requests.
 */
#include "BackendClient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpSocket>

namespace {

constexpr int answerTimeoutMilliseconds = 30000;

} // namespace

QJsonObject BackendAnswer::json() const
{
    return QJsonDocument::fromJson(body).object();
}

BackendAnswer BackendClient::post(const QUrl &url, const QByteArray &body)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return wait(m_manager.post(request, body));
}

BackendAnswer BackendClient::post(const QUrl &url, const QJsonObject &body)
{
    return post(url, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

BackendAnswer BackendClient::get(const QUrl &url)
{
    return wait(m_manager.get(QNetworkRequest(url)));
}

BackendAnswer BackendClient::wait(QNetworkReply *reply)
{
    QElapsedTimer clock;
    clock.start();
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The spy is connected before this check, so a reply that already finished is not waited for
    // and one that finishes later is caught.
    if (!reply->isFinished()) {
        finished.wait(answerTimeoutMilliseconds);
    }
    BackendAnswer answer;
    // toInt gives 0 when the attribute is missing, as after a dropped connection.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.error = reply->error();
    answer.milliseconds = clock.elapsed();
    reply->deleteLater();
    return answer;
}

QByteArray BackendClient::raw(quint16 port, const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(answerTimeoutMilliseconds)) {
        return {};
    }
    socket.write(bytes);
    QByteArray answer;
    // Reads until 30 seconds pass with no data or the connection closes; the last readAll picks up
    // bytes that came with the close.
    while (socket.waitForReadyRead(answerTimeoutMilliseconds)) {
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}
