#include "BoundedTcpServer.h"

#include "BackendError.h"
#include "HttpAnswer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// A client that sends no complete head within this time is dropped.
constexpr int headTimeoutMilliseconds = 15000;

} // namespace

BoundedTcpServer::BoundedTcpServer(qint64 maximumBodySize, QObject *parent)
    : QTcpServer(parent)
    , m_maximumBodySize(maximumBodySize)
{}

void BoundedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // While the head is screened the socket buffers no more than a head, whatever the client sends.
    socket->setReadBufferSize(maximumHeadSize + 4);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { screen(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
    auto *headTimer = new QTimer(socket);
    headTimer->setObjectName(QStringLiteral("headTimer"));
    headTimer->setSingleShot(true);
    connect(headTimer, &QTimer::timeout, socket, &QTcpSocket::abort);
    headTimer->start(headTimeoutMilliseconds);
}

void BoundedTcpServer::screen(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(maximumHeadSize + 4);
    const qsizetype end = head.indexOf("\r\n\r\n");
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    if (end < 0) {
        if (head.size() > maximumHeadSize) {
            refuse(socket, requestLine, 431, "header_too_large",
                   QStringLiteral("The request head is too large."));
        }
        return;
    }
    qint64 length = 0;
    bool chunked = false;
    for (const QByteArray &line : head.left(end).split('\n').mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            length = value.toLongLong(&ok);
            if (!ok || length < 0) {
                length = m_maximumBodySize + 1;
            }
        } else if (name == "transfer-encoding" && value.toLower() != "identity") {
            chunked = true;
        }
    }
    if (chunked) {
        refuse(socket, requestLine, 411, "length_required",
               QStringLiteral("Send the body with a Content-Length."));
        return;
    }
    if (length > m_maximumBodySize) {
        refuse(socket, requestLine, 413, "payload_too_large",
               QStringLiteral("The request body is larger than %1 bytes.").arg(m_maximumBodySize));
        return;
    }
    // Hand the connection to the HTTP server, which reads what is already buffered at once.
    // It keeps every byte of a request in the socket's buffer until the request is whole,
    // so the buffer holds a whole request: a smaller one would stop reading, and the
    // request would never end. What a client sends beyond that stays unread.
    disconnect(socket, nullptr, this, nullptr);
    delete socket->findChild<QTimer *>(QStringLiteral("headTimer"));
    socket->setReadBufferSize(maximumHeadSize + m_maximumBodySize);
    addPendingConnection(socket);
    emit newConnection();
    emit socket->readyRead();
}

void BoundedTcpServer::refuse(QTcpSocket *socket, const QByteArray &requestLine, int status, const char *name,
                              const QString &message)
{
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    const QList<QByteArray> parts = requestLine.split(' ');
    emit requestRefused(parts.value(0), parts.value(1), status);
    HttpAnswer::send(socket, status, BackendError{status, QString::fromLatin1(name), message}.toJson());
}
