#include "BackendClient.h"

#include "Platform/Foundation/AppConfiguration.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

BackendClient &BackendClient::shared()
{
    static BackendClient client;
    return client;
}

QNetworkAccessManager &BackendClient::manager()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
    }
    return *m_manager;
}

void BackendClient::post(const QString &path, const Headers &headers, const std::optional<QByteArray> &body,
                         Completion done)
{
    QUrl url = AppConfiguration::backendBaseUrl();
    QString basePath = url.path();
    if (basePath.endsWith(QLatin1Char('/'))) {
        basePath.chop(1);
    }
    url.setPath(basePath + path);
    QNetworkRequest request(url);
    // Qt's transfer timeout ends a request whose bytes stop coming; the deadline below
    // also ends one whose bytes come too slowly.
    request.setTransferTimeout(m_deadlineMilliseconds);
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
    }
    QNetworkReply *reply = manager().post(request, body.value_or(QByteArray()));

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(m_deadlineMilliseconds);

    // A body over the limit is refused as soon as its announced length or its bytes show it.
    const auto refuseIfTooLarge = [reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maximumReplySize || reply->bytesAvailable() > maximumReplySize) {
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, refuseIfTooLarge);
    connect(reply, &QNetworkReply::readyRead, reply, refuseIfTooLarge);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] { finish(reply, done); });
}

void BackendClient::finish(QNetworkReply *reply, const Completion &done)
{
    reply->deleteLater();
    const QByteArray bytes = reply->property("tooLarge").toBool() ? QByteArray() : reply->readAll();
    done(bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes));
}
