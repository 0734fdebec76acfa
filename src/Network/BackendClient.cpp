#include "BackendClient.h"

#include "Platform/Foundation/AppConfiguration.h"
#include "SinglePassBody.h"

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
    // Streamed from a body that can be read only once (so Qt cannot send it twice), which
    // needs its length announced up front.
    auto *bodyDevice = new SinglePassBody(body.value_or(QByteArray()));
    request.setHeader(QNetworkRequest::ContentLengthHeader, bodyDevice->bytesAvailable());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply *reply = manager().post(request, bodyDevice);
    bodyDevice->setParent(reply);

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
    if (bytes.isEmpty() || !isComplete(*reply, bytes.size())) {
        done(std::nullopt);
        return;
    }
    done(bytes);
}

bool BackendClient::isComplete(const QNetworkReply &reply, qint64 received)
{
    // The errors Qt sets for an HTTP error status: the transfer itself went well, and the
    // body is the backend's answer (its error record, usually).
    static const QList<QNetworkReply::NetworkError> statusOnly{
        QNetworkReply::NoError,
        QNetworkReply::ContentAccessDenied,
        QNetworkReply::ContentOperationNotPermittedError,
        QNetworkReply::ContentNotFoundError,
        QNetworkReply::AuthenticationRequiredError,
        QNetworkReply::ContentConflictError,
        QNetworkReply::ContentGoneError,
        QNetworkReply::UnknownContentError,
        QNetworkReply::ProtocolInvalidOperationError,
        QNetworkReply::InternalServerError,
        QNetworkReply::OperationNotImplementedError,
        QNetworkReply::ServiceUnavailableError,
        QNetworkReply::UnknownServerError,
    };
    const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!answered || !statusOnly.contains(reply.error())) {
        return false;
    }
    // A compressed body is checked by its decompression; its announced length is of other bytes.
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader(QByteArrayLiteral("Content-Encoding"));
    const bool compressed = !encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0;
    return compressed || !announced.isValid() || announced.toLongLong() == received;
}
