#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

// Runs `work` on a worker thread and hands its result to `done` on the GUI thread,
// unless `context` is gone by then: the watcher that carries the result is the
// context's child and goes with it. Called on the GUI thread.
template <typename Work, typename Done>
void runOnWorker(QObject *context, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}
