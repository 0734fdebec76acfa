/*
 * Keeps the wait bounds and the launch and quit state in one process-wide set of atomics that
 * every Wait reads on each pause. GUI-thread waits share one launch budget and end once the window
 * shows, while each worker wait counts from its own first refusal. quitting() caps them all and
 * startLaunch() resets everything.
 */
#include "BusyFiles.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace {

// Often enough that a file let go is soon opened, seldom enough that the wait costs nothing.
constexpr std::chrono::milliseconds waitPause(20);

struct Shared
{
    std::atomic<std::chrono::milliseconds::rep> worker{BusyFiles::Bounds().worker.count()};
    std::atomic<std::chrono::milliseconds::rep> launch{BusyFiles::Bounds().launch.count()};
    std::atomic<std::chrono::milliseconds::rep> quit{BusyFiles::Bounds().quit.count()};
    std::atomic<std::chrono::milliseconds::rep> retry{BusyFiles::Bounds().retry.count()};
    // What the GUI thread has waited so far, for all files together.
    std::atomic<std::chrono::milliseconds::rep> launchSpent{0};
    std::atomic<bool> windowShown{false};
    // When every wait ends once the app quits, on the process's monotonic clock (0: no quit).
    std::atomic<qint64> quitDeadlineMs{0};
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

qint64 monotonicNowMs()
{
    static const QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // The +1 keeps a quit deadline off 0, which means no quit, even with a zero quit bound right
    // at start.
    return origin.elapsed() + 1;
}

} // namespace

BusyFiles::Wait::Wait()
    : m_onGuiThread(onGuiThread())
{
    m_waited.start();
}

bool BusyFiles::Wait::pause()
{
    Shared &state = shared();
    std::chrono::milliseconds left;
    if (m_onGuiThread) {
        if (state.windowShown) {
            return false;
        }
        // For example, with the 5 s bound and 4,980 ms already spent, left is 20 ms, so one more
        // pause ends the GUI thread's waits for every file.
        left = std::chrono::milliseconds(state.launch - state.launchSpent);
    } else {
        left = std::chrono::milliseconds(state.worker - m_waited.elapsed());
    }
    if (const qint64 quit = state.quitDeadlineMs; quit != 0) {
        // For example, a worker 10 s into its 60 s bound gets at most the 2 s quit bound from the
        // moment quitting() runs.
        left = std::min(left, std::chrono::milliseconds(quit - monotonicNowMs()));
    }
    if (left <= std::chrono::milliseconds::zero()) {
        return false;
    }
    const std::chrono::milliseconds pause = std::min(left, waitPause);
    QThread::msleep(static_cast<unsigned long>(pause.count()));
    if (m_onGuiThread) {
        // Only GUI-thread pauses draw on the shared launch budget, while a worker's own timer
        // measures its wait.
        state.launchSpent += pause.count();
    }
    return true;
}

std::chrono::milliseconds BusyFiles::retryDelay()
{
    return std::chrono::milliseconds(shared().retry);
}

void BusyFiles::windowShown()
{
    shared().windowShown = true;
}

void BusyFiles::quitting()
{
    qint64 expected = 0;
    // Only the first call sets the deadline, so calling quitting() again never pushes the waits'
    // end later.
    shared().quitDeadlineMs.compare_exchange_strong(expected, monotonicNowMs() + shared().quit);
}

void BusyFiles::startLaunch(const Bounds &given)
{
    Shared &state = shared();
    state.worker = given.worker.count();
    state.launch = given.launch.count();
    state.quit = given.quit.count();
    state.retry = given.retry.count();
    state.launchSpent = 0;
    state.windowShown = false;
    state.quitDeadlineMs = 0;
}
