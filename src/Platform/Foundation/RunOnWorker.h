#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

// The pool for work that keeps a processor busy: decoding, fitting, encoding and blurring
// pictures, reading replies. It is not Qt's global pool: Qt's raster engine splits large
// fills, scales and conversions over the global pool and waits for the pieces on the
// thread that paints, so a paint on the GUI thread would wait for our work to end.
QThreadPool *workerPool();

// The pool for work that mostly waits: the keychain's answer, the disk syncs of durable
// writes. It is not the worker pool, so that a keychain that hangs or a slow disk never
// holds up a picture.
//
// The work of both pools is waited for when the application object goes.
QThreadPool *blockingPool();

// Waits until the work on all pools is done: the blocking pool's first, as its work (a
// store, a request's preparation) may hand more to the worker pool, and Qt's global pool
// last. Blocking.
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

// The same on workerPool(), for work that keeps a processor busy.
template <typename Work, typename Done>
void runOnWorker(QObject *context, Work work, Done done)
{
    runOnWorker(workerPool(), context, std::move(work), std::move(done));
}
