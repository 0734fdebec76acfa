#include "Platform/Foundation/BusyFiles.h"

#include <future>
#include <gtest/gtest.h>

namespace {

// How often one open's wait pauses before it may wait no longer.
int pausesOfOneWait()
{
    BusyFiles::Wait wait;
    int pauses = 0;
    while (wait.pause()) {
        ++pauses;
    }
    return pauses;
}

// The same on a thread of its own: a pool's task waited for may run on the waiting thread.
int onWorker()
{
    return std::async(std::launch::async, pausesOfOneWait).get();
}

} // namespace

// The GUI thread waits for busy files while the app launches, for all of them together
// within one bound, and not at all once the window shows; each wait on a worker has a bound
// of its own.
TEST(BusyFiles, TheGuiThreadWaitsOnceAtLaunchAndEveryWorkerForEachFile)
{
    BusyFiles::startLaunch(
        {.worker = std::chrono::milliseconds(100), .launch = std::chrono::milliseconds(100)});
    EXPECT_GT(pausesOfOneWait(), 0);
    EXPECT_EQ(pausesOfOneWait(), 0) << "the launch's bound was spent on the first file";
    EXPECT_GT(onWorker(), 0);
    EXPECT_GT(onWorker(), 0);

    BusyFiles::startLaunch({.worker = std::chrono::milliseconds(100), .launch = std::chrono::hours(1)});
    BusyFiles::windowShown();
    EXPECT_EQ(pausesOfOneWait(), 0);
    EXPECT_GT(onWorker(), 0);
}

// From the quit on, no wait goes on for long, however long it was allowed to be.
TEST(BusyFiles, TheQuitEndsEveryWait)
{
    BusyFiles::startLaunch({.worker = std::chrono::hours(1),
                            .launch = std::chrono::hours(1),
                            .quit = std::chrono::milliseconds(50)});
    std::future<int> waiting = std::async(std::launch::async, pausesOfOneWait);
    BusyFiles::quitting();
    EXPECT_GT(waiting.get(), 0);
    EXPECT_EQ(onWorker(), 0) << "a wait began after the quit's moment";
}
