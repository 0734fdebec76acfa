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

TEST(RunOnWorker, HandsResultsToTheGuiThreadInTheOrderTheWorkEnded)
{
    // One thread, so the work ends in the order it was asked for.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QObject context;
    const auto handed = std::make_shared<QList<std::pair<int, bool>>>();
    for (int i = 0; i < 3; ++i) {
        runOnWorker(
            &pool, &context, [i] { return i; },
            [handed](int value) {
                handed->append({value, QThread::currentThread() == qApp->thread()});
            });
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return handed->size() == 3; }, 10000));
    const QList<std::pair<int, bool>> expected{{0, true}, {1, true}, {2, true}};
    EXPECT_EQ(*handed, expected);
}

TEST(RunOnWorker, HandsNothingToAContextThatIsGone)
{
    const struct
    {
        const char *what;
        bool goneBeforeTheWorkEnds;
    } cases[] = {
        {"gone while the work runs", true},
        {"gone once the work has ended, before the GUI thread took its result", false},
    };
    for (const auto &c : cases) {
        QThreadPool pool;
        auto context = std::make_unique<QObject>();
        const auto calls = std::make_shared<int>(0);
        // Goes with the last copy of `done`: then nothing can call it any more.
        auto carried = std::make_shared<char>();
        const std::weak_ptr<char> doneAlive = carried;
        QSemaphore release;
        runOnWorker(
            &pool, context.get(),
            [&release] {
                release.acquire();
                return 1;
            },
            [calls, carried = std::move(carried)](int) { ++*calls; });

        if (c.goneBeforeTheWorkEnds) {
            context.reset();
        }
        release.release();
        // Blocks without handling events: the result is on its way, not yet handed on.
        pool.waitForDone();
        context.reset();

        ASSERT_TRUE(QTest::qWaitFor([&] { return doneAlive.expired(); }, 10000)) << c.what;
        EXPECT_EQ(*calls, 0) << c.what;
    }
}
