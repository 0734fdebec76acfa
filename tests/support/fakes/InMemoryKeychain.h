#pragma once

#include "Platform/Foundation/Keychain.h"

#include <QHash>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// A keychain in memory, with switches that make reads or writes fail, or that make every
// call hang, as a keychain that never answers does, until the test lets the callers give up.
// Workers call it while tests look at it on the GUI thread: all of it is guarded.
class InMemoryKeychain : public Keychain
{
public:
    Reading read(const QString &key) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_reads;
        m_lastReader = QThread::currentThread();
        if (hangUntilReleased(lock)) {
            return {Answer::noAnswer, std::nullopt};
        }
        if (m_failReads) {
            return {Answer::failed, std::nullopt};
        }
        return {Answer::done, m_items.contains(key) ? std::optional(m_items.value(key)) : std::nullopt};
    }

    Answer write(const QString &key, const QString &value) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_writes;
        if (hangUntilReleased(lock)) {
            return Answer::noAnswer;
        }
        if (m_failWrites) {
            return Answer::failed;
        }
        m_items.insert(key, value);
        return Answer::done;
    }

    void setItem(const QString &key, const QString &value)
    {
        const QMutexLocker lock(&m_mutex);
        m_items.insert(key, value);
    }
    std::optional<QString> item(const QString &key) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_items.contains(key) ? std::optional(m_items.value(key)) : std::nullopt;
    }
    void setFailReads(bool fail)
    {
        const QMutexLocker lock(&m_mutex);
        m_failReads = fail;
    }
    void setFailWrites(bool fail)
    {
        const QMutexLocker lock(&m_mutex);
        m_failWrites = fail;
    }

    // From now on every call waits, until release() lets it end as one that got no answer.
    void hang()
    {
        const QMutexLocker lock(&m_mutex);
        m_hanging = true;
        m_released = false;
    }
    // Ends every hanging call, now and later, as the caller's time-out would.
    void release()
    {
        const QMutexLocker lock(&m_mutex);
        m_released = true;
        m_release.wakeAll();
    }

    int reads() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_reads;
    }
    int writes() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_writes;
    }
    // The calls that hang now.
    int hangingCalls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_hangingCalls;
    }
    QThread *lastReader() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_lastReader;
    }

private:
    bool hangUntilReleased(QMutexLocker<QMutex> &lock)
    {
        if (!m_hanging) {
            return false;
        }
        ++m_hangingCalls;
        while (!m_released) {
            m_release.wait(lock.mutex());
        }
        --m_hangingCalls;
        return true;
    }

    mutable QMutex m_mutex;
    QWaitCondition m_release;
    QHash<QString, QString> m_items;
    bool m_failReads = false;
    bool m_failWrites = false;
    bool m_hanging = false;
    bool m_released = false;
    int m_reads = 0;
    int m_writes = 0;
    int m_hangingCalls = 0;
    QThread *m_lastReader = nullptr;
};
