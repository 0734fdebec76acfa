#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

// A loopback HTTP server for tests that need exact replies: it records every request
// (method, path, headers in order, body) and answers each with the scripted status and
// body, or stays silent, or drops the connection.
class ScriptedServer : public QObject
{
    Q_OBJECT

public:
    enum class Behaviour
    {
        answer,
        neverAnswer,
        dropConnection
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers; // in the order they came
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    ScriptedServer();

    QUrl url() const;
    void answer(int status, const QByteArray &body) { answerClaimingLength(status, body, body.size()); }
    // Announces a Content-Length other than the body's, for replies that claim to be huge.
    void answerClaimingLength(int status, const QByteArray &body, qint64 length)
    {
        m_behaviour = Behaviour::answer;
        m_status = status;
        m_body = body;
        m_claimedLength = length;
    }
    void setBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }

    const QList<Request> &requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void readFrom(class QTcpSocket *socket);

    QTcpServer m_server;
    QList<Request> m_requests;
    Behaviour m_behaviour = Behaviour::answer;
    int m_status = 200;
    QByteArray m_body;
    qint64 m_claimedLength = 0;
};
