#include "Platform/Foundation/RunOnWorker.h"

#include <QPromise>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

TEST(RunOnWorker, HandsOnAResultOnlyWhenTheFutureHasOne)
{
    const struct
    {
        const char *what;
        std::function<void(QPromise<int> &)> end;
        std::optional<int> handed;
    } cases[] = {
        {"finished with a result",
         [](QPromise<int> &promise) {
             promise.addResult(7);
             promise.finish();
         },
         7},
        {"finished without a result", [](QPromise<int> &promise) { promise.finish(); }, std::nullopt},
        {"cancelled",
         [](QPromise<int> &promise) {
             promise.future().cancel();
             promise.finish();
         },
         std::nullopt},
    };
    for (const auto &c : cases) {
        QObject context;
        QPromise<int> promise;
        promise.start();
        std::optional<int> handed;
        whenFinished(&context, promise.future(), [&handed](int value) { handed = value; });

        c.end(promise);

        // The watcher goes once it has seen the end, whether or not it handed anything on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return context.children().isEmpty(); }, 10000)) << c.what;
        EXPECT_EQ(handed, c.handed) << c.what;
    }
}

TEST(RunOnWorker, WorkThatWaitsRunsWhileEveryThreadOfTheGlobalPoolIsBusy)
{
    // Every thread of the global pool parked, as decodings in full swing would keep them.
    QThreadPool &global = *QThreadPool::globalInstance();
    QSemaphore busy;
    const auto restore = qScopeGuard([&global, &busy, threads = global.maxThreadCount()] {
        busy.release(threads);
        global.waitForDone();
    });
    for (int i = 0; i < global.maxThreadCount(); ++i) {
        global.start([&busy] { busy.acquire(); });
    }
    QObject context;
    std::optional<bool> offGuiThread;

    runOnWorker(
        blockingPool(), &context, [] { return QThread::currentThread() != qApp->thread(); },
        [&offGuiThread](bool off) { offGuiThread = off; });

    ASSERT_TRUE(QTest::qWaitFor([&] { return offGuiThread.has_value(); }, 10000));
    EXPECT_TRUE(*offGuiThread);
}
