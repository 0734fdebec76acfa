#include "RunOnWorker.h"

#include <QCoreApplication>

namespace {

// Its threads sleep while they wait, so it may have more of them than there are cores; the
// cap keeps a disk that stalls from gathering threads without end.
constexpr int blockingThreads = 16;

void waitForBlockingWork()
{
    blockingPool()->waitForDone();
}

} // namespace

QThreadPool *blockingPool()
{
    static QThreadPool *const pool = [] {
        static QThreadPool made;
        made.setObjectName(QStringLiteral("blocking"));
        made.setMaxThreadCount(blockingThreads);
        qAddPostRoutine(waitForBlockingWork);
        return &made;
    }();
    return pool;
}

void waitForWorkers()
{
    blockingPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
}
