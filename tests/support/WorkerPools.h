#pragma once

#include "Platform/Foundation/RunOnWorker.h"

#include <QThreadPool>

// Waits until the work on both worker pools is done: the blocking pool's first, as its work
// (a store, a request's preparation) may hand more to the global pool.
inline void waitForWorkerPools()
{
    blockingPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
}
