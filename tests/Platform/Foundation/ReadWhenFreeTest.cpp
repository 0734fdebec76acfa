#include "Platform/Foundation/ReadWhenFree.h"

#include "Platform/Foundation/BusyFiles.h"
#include "PrintTo.h"

#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// A read whose file is busy for its first `busyReads` tries. Shared with the workers that
// call it, which may outlive a test's context.
struct CountedRead
{
    explicit CountedRead(int busyReads)
        : busyReads(busyReads)
    {}

    PictureReader::Picture operator()() const
    {
        if (++state->reads <= busyReads) {
            return {.image = QImage(), .busy = true};
        }
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return {picture};
    }
    int reads() const { return state->reads; }

    struct State
    {
        std::atomic<int> reads = 0;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    int busyReads;
};

} // namespace

// A busy file is read again a moment later until it is free, and the future then has the
// picture; once the context goes, the reads end and the future is cancelled.
TEST(ReadWhenFree, ReadsAgainUntilTheFileIsFreeAndEndsWithItsContext)
{
    BusyFiles::startLaunch({.retry = std::chrono::milliseconds(1)});
    {
        QObject context;
        const CountedRead read(3);
        const QFuture<QImage> picture = readWhenFree(&context, read);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture.isFinished(); }));
        ASSERT_TRUE(picture.isResultReadyAt(0));
        EXPECT_EQ(picture.result().size(), QSize(4, 4));
        EXPECT_EQ(read.reads(), 4);
    }
    {
        auto context = std::make_unique<QObject>();
        const CountedRead read(std::numeric_limits<int>::max());
        const QFuture<QImage> picture = readWhenFree(context.get(), read);
        ASSERT_TRUE(QTest::qWaitFor([&] { return read.reads() >= 2; }));
        context.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture.isFinished(); }));
        EXPECT_TRUE(picture.isCanceled());
    }
}
