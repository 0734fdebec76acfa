#include "Platform/Foundation/RunOnWorker.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPromise>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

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

// Every thread of the worker pool held, as decodings in full swing keep them, until the
// guard goes.
auto holdEveryWorker(QSemaphore &held)
{
    QThreadPool &workers = *workerPool();
    for (int i = 0; i < workers.maxThreadCount(); ++i) {
        workers.start([&held] { held.acquire(); });
    }
    return qScopeGuard([&workers, &held, threads = workers.maxThreadCount()] {
        held.release(threads);
        workers.waitForDone();
    });
}

TEST(RunOnWorker, WorkThatWaitsRunsWhileEveryWorkerIsBusy)
{
    QSemaphore held;
    const auto release = holdEveryWorker(held);
    QObject context;
    std::optional<bool> offGuiThread;

    runOnWorker(
        blockingPool(), &context, [] { return QThread::currentThread() != qApp->thread(); },
        [&offGuiThread](bool off) { offGuiThread = off; });

    ASSERT_TRUE(QTest::qWaitFor([&] { return offGuiThread.has_value(); }, 10000));
    EXPECT_TRUE(*offGuiThread);
}

TEST(RunOnWorker, APaintOnTheGuiThreadNeverWaitsForTheWorkersWork)
{
    QSemaphore held;
    const auto release = holdEveryWorker(held);
    // Should the paint wait for the workers, a watchdog lets them go after ten seconds.
    QSemaphore painted;
    std::atomic<bool> letGo = false;
    std::thread watchdog([&] {
        if (!painted.tryAcquire(1, 10000)) {
            letGo = true;
            held.release(workerPool()->maxThreadCount());
        }
    });

    // Fills, scales and conversions this large Qt splits over its own pool, and waits for.
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 800, 800);
        gradient.setColorAt(0.0, Qt::red);
        gradient.setColorAt(1.0, Qt::blue);
        painter.fillRect(image.rect(), gradient);
    }
    const QImage scaled = image.scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painted.release();
    watchdog.join();

    EXPECT_FALSE(letGo) << "the paint waited for the workers' work";
    EXPECT_EQ(scaled.size(), QSize(400, 400));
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
