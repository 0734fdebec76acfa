#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages that Qt's logging sends while it exists, so a test can check
// what the code under test reported. One at a time.
class CapturedMessages
{
public:
    CapturedMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&CapturedMessages::handle);
    }
    ~CapturedMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_current) {
            s_current->m_messages.append(message);
        }
    }

    static inline CapturedMessages *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};
