#pragma once

#include <QByteArray>

class QTcpSocket;

// Writes one complete HTTP/1.1 answer and closes the connection after it: the
// local backend serves one request per connection.
class HttpAnswer
{
public:
    static void send(QTcpSocket *socket, int status, const QByteArray &body,
                     const QByteArray &contentType = QByteArrayLiteral("application/json"));
    static QByteArray reasonPhrase(int status);
};
