/*
 * Writes an HTTP/1.1 response by hand, with a status line, a fixed reason phrase, headers and the
 * body, then closes the connection.
 */
#include "HttpAnswer.h"

#include <QTcpSocket>

QByteArray HttpAnswer::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 405:
        return QByteArrayLiteral("Method Not Allowed");
    case 411:
        return QByteArrayLiteral("Length Required");
    case 413:
        return QByteArrayLiteral("Payload Too Large");
    case 431:
        return QByteArrayLiteral("Request Header Fields Too Large");
    case 500:
        return QByteArrayLiteral("Internal Server Error");
    // A status not listed gets "Unknown" as its phrase; the numeric code is still sent.
    default:
        return QByteArrayLiteral("Unknown");
    }
}

void HttpAnswer::send(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // An empty body gets no Content-Type but still gets Content-Length: 0, so the client knows the
    // answer is complete.
    if (!body.isEmpty()) {
        head += "Content-Type: " + contentType + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    socket->write(body);
    // disconnectFromHost closes only after the written bytes are sent, so the answer is not cut
    // off.
    socket->disconnectFromHost();
}
