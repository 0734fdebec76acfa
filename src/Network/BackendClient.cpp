#include "BackendClient.h"

#include "Platform/Foundation/AppConfiguration.h"
#include "SinglePassBody.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

BackendClient &BackendClient::shared()
{
    static BackendClient client;
    return client;
}

BackendClient::BackendClient()
    : m_networkContext(new QObject)
{
    m_thread.setObjectName(QStringLiteral("network"));
    m_networkContext->moveToThread(&m_thread);
    // The manager and its replies go with the thread, on the thread.
    connect(&m_thread, &QThread::finished, m_networkContext, &QObject::deleteLater);
    m_thread.start();
    if (QCoreApplication::instance()) {
        qAddPostRoutine([] { shared().stop(); });
    }
}

BackendClient::~BackendClient()
{
    stop();
}

void BackendClient::stop()
{
    {
        const std::lock_guard lock(m_postMutex);
        if (m_stopped) {
            return;
        }
        m_stopped = true;
    }
    QMetaObject::invokeMethod(
        m_networkContext,
        [this] {
            if (m_manager) {
                // Each ends with no reply, and its caller hears so.
                for (QNetworkReply *reply : m_manager->findChildren<QNetworkReply *>()) {
                    reply->abort();
                }
            }
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void BackendClient::post(const QString &path, const Headers &headers, const std::optional<QByteArray> &body,
                         Completion done)
{
    std::unique_lock lock(m_postMutex);
    if (m_stopped) {
        lock.unlock();
        done(std::nullopt);
        return;
    }
    QMetaObject::invokeMethod(m_networkContext,
                              [this, path, headers, body = body.value_or(QByteArray()),
                               done = std::move(done)] { send(path, headers, body, done); });
}

void BackendClient::send(const QString &path, const Headers &headers, const QByteArray &body,
                         const Completion &done)
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(m_networkContext);
    }
    QUrl url = AppConfiguration::backendBaseUrl();
    QString basePath = url.path();
    if (basePath.endsWith(QLatin1Char('/'))) {
        basePath.chop(1);
    }
    url.setPath(basePath + path);
    QNetworkRequest request(url);
    const int deadline = m_deadlineMilliseconds;
    // Qt's transfer timeout ends a request whose bytes stop coming; the deadline below
    // also ends one whose bytes come too slowly.
    request.setTransferTimeout(deadline);
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // Streamed from a body that can be read only once (so Qt cannot send it twice), which
    // needs its length announced up front.
    auto *bodyDevice = new SinglePassBody(body);
    request.setHeader(QNetworkRequest::ContentLengthHeader, bodyDevice->bytesAvailable());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply *reply = m_manager->post(request, bodyDevice);
    bodyDevice->setParent(reply);

    auto *deadlineTimer = new QTimer(reply);
    deadlineTimer->setSingleShot(true);
    connect(deadlineTimer, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadlineTimer->start(deadline);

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
    connect(reply, &QNetworkReply::finished, reply, [reply, done] { finish(reply, done); });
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
