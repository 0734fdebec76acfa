#pragma once

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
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

// A way back to the GUI thread for one result made elsewhere: called once, from any thread,
// it hands the result to `done` on the GUI thread, unless `context` is gone by then. One
// queued call on the application object carries it, and the context is only looked at on
// the GUI thread, where it is destroyed: a watcher per result would cost the GUI thread
// several events and a wake-up of its own for each. Made on the GUI thread, while the
// application object lives; whatever may still call it ends before that object goes (the
// pools are waited for then).
template <typename Done>
auto handBack(QObject *context, Done done)
{
    return [application = QCoreApplication::instance(), context = QPointer<QObject>(context),
            done = std::move(done)](auto result) mutable {
        QMetaObject::invokeMethod(
            application,
            [context = std::move(context), done = std::move(done), result = std::move(result)]() mutable {
                if (context) {
                    done(std::move(result));
                }
            },
            Qt::QueuedConnection);
    };
}

// Runs `work` on a thread of `pool` and hands its result to `done` on the GUI thread, unless
// `context` is gone by then. Work that waits on the keychain or on disk syncs goes to
// blockingPool(). Called on the GUI thread.
template <typename Work, typename Done>
void runOnWorker(QThreadPool *pool, QObject *context, Work work, Done done)
{
    pool->start(
        [work = std::move(work), handOn = handBack(context, std::move(done))]() mutable { handOn(work()); });
}

// The same on workerPool(), for work that keeps a processor busy.
template <typename Work, typename Done>
void runOnWorker(QObject *context, Work work, Done done)
{
    runOnWorker(workerPool(), context, std::move(work), std::move(done));
}
