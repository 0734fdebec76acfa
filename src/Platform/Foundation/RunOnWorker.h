#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

// Hands the future's result to `done` on the GUI thread once it is there, unless
// `context` is gone by then: the watcher that carries the result is the context's child
// and goes with it. Called on the GUI thread.
template <typename Result, typename Done>
void whenFinished(QObject *context, QFuture<Result> future, Done done)
{
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(std::move(future));
}

// Runs `work` on a worker thread and hands its result to `done` on the GUI thread, as
// whenFinished does.
template <typename Work, typename Done>
void runOnWorker(QObject *context, Work work, Done done)
{
    whenFinished(context, QtConcurrent::run(std::move(work)), std::move(done));
}
