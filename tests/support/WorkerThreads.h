#pragma once

#include "Platform/Foundation/RunOnWorker.h"

#include <QThreadPool>

// The worker pool with `threads` threads while this lives; put back as it was afterwards.
class WorkerThreads
{
public:
    explicit WorkerThreads(int threads)
        : m_threads(workerPool()->maxThreadCount())
    {
        workerPool()->setMaxThreadCount(threads);
    }
    ~WorkerThreads() { workerPool()->setMaxThreadCount(m_threads); }
    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

private:
    int m_threads;
};
