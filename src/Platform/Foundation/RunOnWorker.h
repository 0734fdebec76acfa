#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

// The pool for work that mostly waits: the keychain's answer, the disk syncs of durable
// writes. It is not the global pool, which decodes pictures, so that a keychain that hangs
// or a slow disk never holds up a picture. Its work is waited for when the application
// object goes, as the global pool's is.
QThreadPool *blockingPool();

// Waits until the work on both pools is done: the blocking pool's first, as its work (a
// store, a request's preparation) may hand more to the global pool. Blocking.
void waitForWorkers();

// Hands the future's result to `done` on the GUI thread once it is there, unless
// `context` is gone by then: the watcher that carries the result is the context's child
// and goes with it. A future cancelled, or finished without a result, has none to hand on,
// and `done` is not called. Called on the GUI thread.
template <typename Result, typename Done>
void whenFinished(QObject *context, QFuture<Result> future, Done done)
{
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        if (watcher->isCanceled() || !watcher->future().isResultReadyAt(0)) {
            return;
        }
        done(watcher->result());
    });
    watcher->setFuture(std::move(future));
}

// Runs `work` on a thread of `pool` and hands its result to `done` on the GUI thread, as
// whenFinished does. Work that waits on the keychain or on disk syncs goes to blockingPool().
template <typename Work, typename Done>
void runOnWorker(QThreadPool *pool, QObject *context, Work work, Done done)
{
    whenFinished(context, QtConcurrent::run(pool, std::move(work)), std::move(done));
}

// The same on the global pool, for work that keeps a processor busy (decoding pictures).
template <typename Work, typename Done>
void runOnWorker(QObject *context, Work work, Done done)
{
    runOnWorker(QThreadPool::globalInstance(), context, std::move(work), std::move(done));
}
