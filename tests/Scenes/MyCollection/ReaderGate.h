#pragma once

#include "WorkerThreads.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>

// Holds back work on the shared worker threads until the test lets it go, and records what
// the work was asked for. Opened, it lets everything through. It opens itself when it goes
// and waits for the workers, so none is left waiting at it or reaches it once it is gone;
// whatever may still hand work to the workers (a screen, a loader) must go before it.
class ReaderGate
{
public:
    ~ReaderGate()
    {
        open();
        workerPool()->waitForDone();
    }

    // Called by the work: records `what`, then waits while the gate is closed.
    void pass(const QString &what)
    {
        QMutexLocker locker(&m_mutex);
        m_asked << what;
        m_changed.wakeAll();
        while (m_closed) {
            m_changed.wait(&m_mutex);
        }
    }
    void close()
    {
        QMutexLocker locker(&m_mutex);
        m_closed = true;
    }
    void open()
    {
        QMutexLocker locker(&m_mutex);
        m_closed = false;
        m_changed.wakeAll();
    }
    QStringList asked() const
    {
        QMutexLocker locker(&m_mutex);
        return m_asked;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QStringList m_asked;
    bool m_closed = false;
};

// Enough worker threads for work held at a gate and the work that must pass meanwhile,
// however few cores the machine has; the pool is put back afterwards.
class RoomyThreadPool : public WorkerThreads
{
public:
    RoomyThreadPool()
        : WorkerThreads(std::max(workerPool()->maxThreadCount(), 8))
    {}
};
