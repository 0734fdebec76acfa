#pragma once

#include <QMutex>
#include <QStringList>

// One log that every recording fake writes its calls into, so a test can see the order
// of calls across services. Safe to write from any thread.
class CallLog
{
public:
    static CallLog &shared()
    {
        static CallLog log;
        return log;
    }

    void append(const QString &call)
    {
        const QMutexLocker locker(&m_mutex);
        m_calls.append(call);
    }
    QStringList calls() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_calls;
    }
    void clear()
    {
        const QMutexLocker locker(&m_mutex);
        m_calls.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
};
