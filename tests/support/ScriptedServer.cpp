/*
 * Parses HTTP requests that arrive on loopback sockets and answers each one according to the
 * server's current script. Each new connection's readyRead runs readFrom, which peeks at the
 * buffered bytes and waits until the head and its Content-Length body have both arrived. It then
 * consumes exactly that request, records it and emits requestReceived before replying. The
 * behaviour, status, body and claimed length are read at reply time, so a test must set them
 * before the request arrives.
 */
#include "ScriptedServer.h"

#include <QTcpSocket>

QByteArray ScriptedServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

bool ScriptedServer::Request::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.begin(), headers.end(), [&name](const auto &header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

ScriptedServer::ScriptedServer()
{
    // Port 0 lets the system pick a free port, which url() reads back through serverPort().
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            // Each socket deletes itself once it disconnects, whichever side closes it.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl ScriptedServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void ScriptedServer::readFrom(QTcpSocket *socket)
{
    // Peeking rather than reading leaves an incomplete request in the socket, so the next
    // readyRead sees it whole.
    const QByteArray buffered = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = buffered.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return;
    }
    Request request;
    // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed() removes.
    const QList<QByteArray> lines = buffered.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qsizetype length = 0;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
            length = value.toLongLong();
        }
    }
    // For example, a head ending at offset 100 with Content-Length 20 needs 124 buffered bytes:
    // 100, plus 4 for the blank line, plus 20.
    if (buffered.size() < headEnd + 4 + length) {
        return; // the body is still on its way
    }
    socket->read(headEnd + 4 + length);
    request.body = buffered.mid(headEnd + 4, length);
    m_requests.append(request);
    emit requestReceived();

    switch (m_behaviour) {
    case Behaviour::answer:
        // The announced Content-Length is m_claimedLength, which can differ from m_body's real
        // size.
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                      " Scripted\r\nContent-Type: application/json\r\n"
                      "Content-Length: " +
                      QByteArray::number(m_claimedLength) + "\r\nConnection: close\r\n\r\n" + m_body);
        socket->disconnectFromHost();
        break;
    case Behaviour::neverAnswer:
        // The socket stays open with no reply.
        break;
    case Behaviour::dropConnection:
        socket->abort();
        break;
    }
}
