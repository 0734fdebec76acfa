#include "RunOnWorker.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Its threads sleep while they wait, so it may have more of them than there are cores; the
// cap keeps a disk that stalls from gathering threads without end.
constexpr int blockingThreads = 16;

// A pool of the application's, waited for as the application object goes.
QThreadPool *madePool(QThreadPool &pool, const QString &name, int threads, void (*waitForIt)())
{
    pool.setObjectName(name);
    pool.setMaxThreadCount(threads);
    qAddPostRoutine(waitForIt);
    return &pool;
}

void waitForBlockingWork()
{
    blockingPool()->waitForDone();
}

void waitForWorkerPoolWork()
{
    workerPool()->waitForDone();
}

} // namespace

QThreadPool *workerPool()
{
    static QThreadPool made;
    static QThreadPool *const pool =
        madePool(made, QStringLiteral("workers"), QThread::idealThreadCount(), waitForWorkerPoolWork);
    return pool;
}

QThreadPool *blockingPool()
{
    static QThreadPool made;
    static QThreadPool *const pool =
        madePool(made, QStringLiteral("blocking"), blockingThreads, waitForBlockingWork);
    return pool;
}

void waitForWorkers()
{
    blockingPool()->waitForDone();
    workerPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
}
