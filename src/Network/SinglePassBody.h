#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and never again. Qt's HTTP layer sends a request
// again on its own when the connection drops before the answer; for a POST to the backend
// that is a second generation the user never asked for. Given a body it cannot read a
// second time, Qt ends the request with ContentReSendError instead.
class SinglePassBody : public QIODevice
{
    Q_OBJECT

public:
    explicit SinglePassBody(QByteArray bytes, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override { return m_position >= m_bytes.size(); }
    // There is no going back to the start.
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maximumSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};
