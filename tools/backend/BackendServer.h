#pragma once

#include "BackendOptions.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>

class BoundedTcpServer;

// The local stand-in for the app's backend: the two generation endpoints, answered
// with procedural pictures, the backend's error records and the fault modes of the options.
class BackendServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    static constexpr qint64 maximumBodySize = 32 * 1024 * 1024;

    explicit BackendServer(const BackendOptions &options, QObject *parent = nullptr);

    // Listens on 127.0.0.1; returns the port, or 0 when the port cannot be had.
    quint16 start();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Exchange
    {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        QElapsedTimer clock;
    };

    void process(QTcpSocket *socket, const Exchange &exchange);
    void reply(QTcpSocket *socket, const Exchange &exchange, int status, const QByteArray &body);
    static void log(const QByteArray &method, const QByteArray &path, const QByteArray &outcome,
                    qint64 milliseconds);

    BackendOptions m_options;
    BoundedTcpServer *m_listener;
};
