#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

// One HTTP exchange with the backend, waited for in the test's event loop.
struct BackendAnswer
{
    int status = 0; // 0 when no HTTP answer came
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    qint64 milliseconds = 0;

    QJsonObject json() const;
};

class BackendClient
{
public:
    BackendAnswer post(const QUrl &url, const QByteArray &body);
    BackendAnswer post(const QUrl &url, const QJsonObject &body);
    BackendAnswer get(const QUrl &url);
    // Sends raw bytes over a plain socket and returns what comes back until the server closes.
    static QByteArray raw(quint16 port, const QByteArray &bytes);

private:
    BackendAnswer wait(QNetworkReply *reply);

    QNetworkAccessManager m_manager;
};
