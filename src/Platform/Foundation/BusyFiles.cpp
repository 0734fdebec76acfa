#include "BusyFiles.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace {

// Often enough that a file let go is soon opened, seldom enough that the wait costs nothing.
constexpr std::chrono::milliseconds retryPause(20);

struct Bounds
{
    std::atomic<std::chrono::milliseconds::rep> worker{BusyFiles::workerWait.count()};
    std::atomic<std::chrono::milliseconds::rep> launch{BusyFiles::launchWait.count()};
    // What the GUI thread has waited so far, for all files together.
    std::atomic<std::chrono::milliseconds::rep> launchSpent{0};
    std::atomic<bool> windowShown{false};
    // When every wait ends once the app quits, on the process's monotonic clock (0: no quit).
    std::atomic<qint64> quitDeadlineMs{0};
};

Bounds &bounds()
{
    static Bounds shared;
    return shared;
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
    Bounds &shared = bounds();
    std::chrono::milliseconds left;
    if (m_onGuiThread) {
        if (shared.windowShown) {
            return false;
        }
        left = std::chrono::milliseconds(shared.launch - shared.launchSpent);
    } else {
        left = std::chrono::milliseconds(shared.worker - m_waited.elapsed());
    }
    if (const qint64 quit = shared.quitDeadlineMs; quit != 0) {
        left = std::min(left, std::chrono::milliseconds(quit - monotonicNowMs()));
    }
    if (left <= std::chrono::milliseconds::zero()) {
        return false;
    }
    const std::chrono::milliseconds pause = std::min(left, retryPause);
    QThread::msleep(static_cast<unsigned long>(pause.count()));
    if (m_onGuiThread) {
        shared.launchSpent += pause.count();
    }
    return true;
}

void BusyFiles::windowShown()
{
    bounds().windowShown = true;
}

void BusyFiles::quitting()
{
    qint64 expected = 0;
    bounds().quitDeadlineMs.compare_exchange_strong(expected, monotonicNowMs() + quitWait.count());
}

void BusyFiles::startLaunch(std::chrono::milliseconds worker, std::chrono::milliseconds launch)
{
    Bounds &shared = bounds();
    shared.worker = worker.count();
    shared.launch = launch.count();
    shared.launchSpent = 0;
    shared.windowShown = false;
    shared.quitDeadlineMs = 0;
}
