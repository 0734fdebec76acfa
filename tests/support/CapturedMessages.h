#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages that Qt's logging sends while it exists, from any thread, so a test
// can check what the code under test reported. One at a time.
class CapturedMessages
{
public:
    CapturedMessages()
    {
        {
            const QMutexLocker lock(&s_mutex);
            s_current = this;
        }
        m_previous = qInstallMessageHandler(&CapturedMessages::handle);
    }
    ~CapturedMessages()
    {
        qInstallMessageHandler(m_previous);
        // A message on its way from another thread is either in or left out, never half in.
        const QMutexLocker lock(&s_mutex);
        s_current = nullptr;
    }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    QStringList messages() const
    {
        const QMutexLocker lock(&s_mutex);
        return m_messages;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        const QMutexLocker lock(&s_mutex);
        if (s_current) {
            s_current->m_messages.append(message);
        }
    }

    static inline QMutex s_mutex;
    static inline CapturedMessages *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};
