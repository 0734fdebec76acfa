#pragma once

#include <QTcpServer>

class QTcpSocket;

// A listening socket that reads each connection's request head before the HTTP
// server sees it, and refuses a body larger than the limit (413), a body without a
// declared length (411) or an oversized head (431) before any of the body is read,
// so that no client can make the server hold an unbounded request in memory.
class BoundedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    BoundedTcpServer(qint64 maximumBodySize, QObject *parent = nullptr);

    static constexpr qint64 maximumHeadSize = 64 * 1024;

signals:
    void requestRefused(const QByteArray &method, const QByteArray &path, int status);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void screen(QTcpSocket *socket);
    void refuse(QTcpSocket *socket, const QByteArray &requestLine, int status, const char *name,
                const QString &message);

    qint64 m_maximumBodySize;
};
