// The app's window while a picture is being made: the generate screen in its tab bar, on
// the phone, pressing Generate over real HTTP to the stand-in backend, which answers after
// three seconds; into an empty collection and into one of 10,000 artworks, 15 presses each.
// - wait_core: the GUI thread's CPU time over two seconds of the wait (from half a second
//   after the press), as a share of one core; process_core: the whole process's. The floor
//   (floor_core, floor_process_core), measured in the same run: a bare window of the same
//   size that turns the same ring over a still picture of the wait, from 120 frames of the
//   ring over that picture painted once, one copy a frame, ticked by the app's frame driver.
//   vs_floor and process_vs_floor compare the two. Targets: at most 1.2 times the floor on
//   the GUI thread, 1.5 times for the process.
// - pool_wakeups_per_s and floor_pool_wakeups_per_s: how often a thread of Qt's global pool
//   went to sleep after a piece of work during those two seconds (its voluntary context
//   switches), per second. Target: none while waiting.
// - worst_ring_gap_ms: the longest wall-clock time between two paints of the loading overlay,
//   from its first until just before the reply, over all presses; worst_ring_late_ms: how much
//   longer that is than one refresh of the screen. Target: late by at most 8 ms.
//   floor_worst_ring_gap_ms: the same for the floor's window, over its measured two seconds,
//   which shows how late a loaded machine alone makes a frame.
// - press_stall_ms: the longest the GUI thread worked without giving a turn to a 1 ms timer
//   (in its CPU time, so a loaded machine's preemption does not count), from the press until
//   the loading overlay has shown for 400 ms; result_stall_ms: the same from just before the
//   reply until the result page has shown its picture for half a second. Target: neither
//   over 8 ms (no frame dropped at 120 Hz). worst_press_wall_ms and worst_result_wall_ms:
//   the longest wall-clock time between two turns of the timer, which also counts the GUI
//   thread waiting (for a lock, or for Qt's thread pool to paint pieces of a frame) and a
//   loaded machine's preemption. VESK_BENCH_SLOW_EVENTS=<ms> names each event that takes
//   the GUI thread longer (4 ms when no number is given).
// Each iteration's time is the press's, from the tap to the result page.

#include "App/HomeTabBarController.h"
#include "BenchArtwork.h"
#include "BenchBackend.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/PlatformTexts.h"
#include "Common/Views/ProgressOverlayView.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Effects/RingFrames.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/ShownFrame.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/ResultImageView.h"
#include "ThreadCpuTime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <latch>
#include <tuple>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int backendDelayMilliseconds = 3000;
// The part of the wait that is measured: from the overlay's settling to before the reply.
constexpr int waitFromMilliseconds = 500;
constexpr int waitMilliseconds = 2000;
constexpr int pressWatchMilliseconds = 400;
constexpr int resultWatchMilliseconds = 500;

// Runs the event loop for `milliseconds`, or until `done` holds (checked each millisecond).
// Without `done` nothing but the deadline's timer is added to the loop's work.
void runFor(int milliseconds, const std::function<bool()> &done = {})
{
    if (milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(milliseconds);
    QTimer check;
    if (done) {
        check.setTimerType(Qt::PreciseTimer);
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done()) {
                loop.quit();
            }
        });
        check.start(1);
    }
    loop.exec();
}

// A 1 ms timer on the GUI thread: what the GUI thread did between two of its turns is
// the longest it was busy with something else. Counted in the thread's CPU time, so that a
// loaded machine taking the thread off its core does not count as the app's stall, and on
// the wall clock, which counts the thread's waits too.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { turn(); });
        m_last = threadCpuNanoseconds();
        m_wall.start();
        m_timer.start();
    }
    // The longest stall in CPU time, and on the wall clock.
    std::pair<double, double> longestMilliseconds()
    {
        turn();
        return {m_longest / 1e6, m_longestWall / 1e6};
    }

private:
    void turn()
    {
        const qint64 now = threadCpuNanoseconds();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        const qint64 wall = m_wall.nsecsElapsed();
        m_longestWall = std::max(m_longestWall, wall - m_lastWall);
        m_lastWall = wall;
    }

    QTimer m_timer;
    QElapsedTimer m_wall;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_lastWall = 0;
    qint64 m_longestWall = 0;
};

// The floor: a still picture with the loading overlay's ring turning over it, one turn a
// second, from frames of the ring over the picture painted once; each frame the ring's square
// takes one copy of a ready frame.
class RingOverStill : public QWidget
{
public:
    explicit RingOverStill(const QImage &still)
        : m_still(still)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(still.deviceIndependentSize().toSize());
        const QRect square = ringSquare();
        const RingFrames::Look look{
            ProgressOverlayView::ringRadius,           ProgressOverlayView::ringThickness,
            AppColors::lightWhiteDarkWhite(),          square.size(),
            QRectF(QPointF(), square.size()).center(), still.devicePixelRatio()};
        for (int index = 0; index < RingFrames::count; ++index) {
            QImage frame = still.copy(pixelsShowing(still, square).toAlignedRect());
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            RingFrames::paint(painter, look.centre, look, 360.0 * index / RingFrames::count);
            m_frames.append(frame);
        }
        turn();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QRect square = ringSquare();
        if (!square.contains(event->rect())) {
            painter.drawImage(QRectF(event->rect()), m_still, pixelsShowing(m_still, event->rect()));
        }
        painter.drawImage(square.topLeft(), m_frames.at(m_frame));
    }

private:
    void turn()
    {
        Animator::Spec spec;
        spec.duration = 1.0;
        spec.curve = TimingCurve::linear();
        Animator::shared().animate(
            spec, this,
            [this](qreal progress) {
                m_frame = int(progress * RingFrames::count) % RingFrames::count;
                update(ringSquare());
            },
            [this](bool finished) {
                if (finished) {
                    turn();
                }
            });
    }
    QRect ringSquare() const
    {
        const int side = 2 * ProgressOverlayView::ringRadius + ProgressOverlayView::ringThickness + 4;
        QRect square(0, 0, side, side);
        square.moveCenter(rect().center());
        return square;
    }

    QImage m_still;
    QList<QImage> m_frames;
    int m_frame = 0;
};

// The threads of Qt's global pool, made at the start and kept for the run, and how often
// they went to sleep after a piece of work: their voluntary context switches.
class GlobalPoolThreads
{
public:
    GlobalPoolThreads()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setExpiryTimeout(-1);
        const int count = pool->maxThreadCount();
        // Every task waits for all the others, so each takes a thread of its own.
        auto started = std::make_shared<std::latch>(count);
        auto recorded = std::make_shared<std::latch>(count);
        QMutex lock;
        for (int index = 0; index < count; ++index) {
            pool->start([this, &lock, started, recorded] {
                {
                    const QMutexLocker locked(&lock);
                    m_threads.append(gettid());
                }
                started->arrive_and_wait();
                recorded->count_down();
            });
        }
        recorded->wait();
    }

    qint64 wakeups() const
    {
        qint64 total = 0;
        for (const pid_t thread : m_threads) {
            QFile status(QStringLiteral("/proc/self/task/%1/status").arg(thread));
            if (!status.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "a thread of the global pool is gone: its wake-ups are not counted\n");
                std::abort();
            }
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:")) {
                    total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                }
            }
        }
        return total;
    }

private:
    QList<pid_t> m_threads;
};

// The longest wall-clock time between two paints of the widgets it watches, while it watches.
class PaintGaps : public QObject
{
public:
    PaintGaps() { m_clock.start(); }
    void stop() { m_watching = false; }
    double longestMilliseconds() const { return m_longest / 1e6; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_watching && event->type() == QEvent::Paint) {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0) {
                m_longest = std::max(m_longest, now - m_last);
            }
            m_last = now;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longest = 0;
    bool m_watching = true;
};

// CPU time of the GUI thread and of the whole process over `milliseconds` of the event loop,
// as shares of one core, and the global pool's wake-ups a second.
struct Share
{
    double guiThread = 0;
    double process = 0;
    double poolWakeups = 0;
};

Share measureShare(int milliseconds, const GlobalPoolThreads &pool)
{
    const qint64 thread = threadCpuNanoseconds();
    const qint64 process = processCpuNanoseconds();
    const qint64 wakeups = pool.wakeups();
    QElapsedTimer clock;
    clock.start();
    runFor(milliseconds);
    const double elapsed = double(clock.nsecsElapsed());
    return {(threadCpuNanoseconds() - thread) / elapsed, (processCpuNanoseconds() - process) / elapsed,
            (pool.wakeups() - wakeups) * 1e9 / elapsed};
}

void storeCollection(int count)
{
    ArtModelSet<TextToImageUserArtModel> set;
    for (int index = 0; index < count; ++index) {
        set.insert(benchArtwork<TextToImageUserArtModel>(index));
    }
    GlobalVarManager::textToImageArtModels.setWrappedValue(set).waitForFinished();
}

GenerateViewController *generateScreen(HomeTabBarController &home)
{
    auto *navigation = qobject_cast<NavigationController *>(home.viewControllers().value(0));
    return qobject_cast<GenerateViewController *>(navigation->topViewController());
}

// The result page once it shows its picture.
bool resultShown(GenerateViewController &screen)
{
    auto *navigation = qobject_cast<NavigationController *>(screen.presentedViewController());
    auto *page = navigation ? dynamic_cast<GenerationResultViewController<TextToImageUserArtModel> *>(
                                  navigation->topViewController())
                            : nullptr;
    return page && page->resultImageView() && !page->resultImageView()->image().isNull();
}

void PressAndWait(benchmark::State &state)
{
    static const GlobalPoolThreads pool;
    storeCollection(int(state.range(0)));
    Window window(DeviceProfile::phone());
    window.setBackgroundColor(AppColors::primaryBackground());
    auto *home = new HomeTabBarController;
    window.setRootViewController(new BaseNavigationController(home));
    home->setSelectedIndex(0);
    window.show();
    GenerateViewController *screen = generateScreen(*home);
    screen->promptInputView()->setText(u"A paper boat on a rainy street"_s);
    runFor(500);

    Share wait;
    Share floor;
    double pressStall = 0;
    double resultStall = 0;
    double worstPressStall = 0;
    double worstResultStall = 0;
    double worstPressWall = 0;
    double worstResultWall = 0;
    double worstRingGap = 0;
    double worstFloorGap = 0;
    for (auto _ : state) {
        // Every press in a window of its own, so the daily limit never refuses one.
        GlobalVarManager::lastRequestDate.setWrappedValue(std::nullopt).waitForFinished();
        QElapsedTimer press;
        press.start();
        double stall = 0;
        PaintGaps ringGaps;
        {
            StallProbe probe;
            QTimer::singleShot(0, screen, [screen, &ringGaps] {
                screen->generateTapped();
                if (ProgressOverlay *overlay = ProgressOverlay::current()) {
                    overlay->installEventFilter(&ringGaps);
                }
            });
            runFor(pressWatchMilliseconds);
            double wall = 0;
            std::tie(stall, wall) = probe.longestMilliseconds();
            worstPressWall = std::max(worstPressWall, wall);
        }
        pressStall += stall;
        worstPressStall = std::max(worstPressStall, stall);
        if (!ProgressOverlay::current()) {
            std::fprintf(stderr, "the press showed no loading overlay\n");
            std::abort();
        }

        runFor(int(waitFromMilliseconds - press.elapsed()));
        const Share waited = measureShare(waitMilliseconds, pool);
        wait.guiThread += waited.guiThread;
        wait.process += waited.process;
        wait.poolWakeups += waited.poolWakeups;

        runFor(int(backendDelayMilliseconds - 200 - press.elapsed()));
        ringGaps.stop();
        worstRingGap = std::max(worstRingGap, ringGaps.longestMilliseconds());
        {
            StallProbe probe;
            runFor(10000, [&] { return resultShown(*screen); });
            const qint64 shown = press.nsecsElapsed();
            runFor(resultWatchMilliseconds);
            double wall = 0;
            std::tie(stall, wall) = probe.longestMilliseconds();
            worstResultWall = std::max(worstResultWall, wall);
            state.SetIterationTime(shown / 1e9);
        }
        if (!resultShown(*screen)) {
            std::fprintf(stderr, "the result page did not show\n");
            std::abort();
        }
        resultStall += stall;
        worstResultStall = std::max(worstResultStall, stall);
        screen->dismiss(false);
        runFor(300);

        // The floor, over a picture of the window as the wait showed it.
        RingOverStill still(window.grab().toImage());
        PaintGaps floorGaps;
        still.installEventFilter(&floorGaps);
        still.show();
        runFor(waitFromMilliseconds);
        const Share floored = measureShare(waitMilliseconds, pool);
        floorGaps.stop();
        worstFloorGap = std::max(worstFloorGap, floorGaps.longestMilliseconds());
        floor.guiThread += floored.guiThread;
        floor.process += floored.process;
        floor.poolWakeups += floored.poolWakeups;
    }
    const auto perIteration = [](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    state.counters["wait_core"] = perIteration(wait.guiThread);
    state.counters["floor_core"] = perIteration(floor.guiThread);
    state.counters["vs_floor"] = wait.guiThread / std::max(floor.guiThread, 1e-9);
    state.counters["process_core"] = perIteration(wait.process);
    state.counters["floor_process_core"] = perIteration(floor.process);
    state.counters["process_vs_floor"] = wait.process / std::max(floor.process, 1e-9);
    state.counters["pool_wakeups_per_s"] = perIteration(wait.poolWakeups);
    state.counters["floor_pool_wakeups_per_s"] = perIteration(floor.poolWakeups);
    const qreal refreshMilliseconds = 1000.0 / window.windowHandle()->screen()->refreshRate();
    state.counters["worst_ring_gap_ms"] = worstRingGap;
    state.counters["worst_ring_late_ms"] = std::max(0.0, worstRingGap - refreshMilliseconds);
    state.counters["floor_worst_ring_gap_ms"] = worstFloorGap;
    state.counters["press_stall_ms"] = perIteration(pressStall);
    state.counters["result_stall_ms"] = perIteration(resultStall);
    state.counters["worst_press_stall_ms"] = worstPressStall;
    state.counters["worst_result_stall_ms"] = worstResultStall;
    state.counters["worst_press_wall_ms"] = worstPressWall;
    state.counters["worst_result_wall_ms"] = worstResultWall;
    storeCollection(0);
}

// With VESK_BENCH_SLOW_EVENTS set, names each event that keeps the GUI thread longer than
// its number of milliseconds (4 when it has none), to find what a stall was; each line
// starts with the wall time since the start, so events of one stall read together.
class EventTimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        // Only the GUI thread's own events, and not those inside another one.
        if (!m_named || m_depth > 0 || QThread::currentThread() != thread()) {
            return QApplication::notify(receiver, event);
        }
        // Named before it is handled: the event may delete its receiver.
        const QByteArray name =
            QByteArray(receiver->metaObject()->className()) + ' ' + receiver->objectName().toUtf8();
        const int type = int(event->type());
        ++m_depth;
        const qint64 start = threadCpuNanoseconds();
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        const qint64 busy = threadCpuNanoseconds() - start;
        if (busy > m_slowNanoseconds) {
            std::fprintf(stderr, "%8.1f slow event: %.1f ms, type %d, to %s\n", m_clock.nsecsElapsed() / 1e6,
                         busy / 1e6, type, name.constData());
        }
        return handled;
    }

private:
    static qint64 slowNanoseconds()
    {
        bool given = false;
        const double milliseconds = qEnvironmentVariable("VESK_BENCH_SLOW_EVENTS").toDouble(&given);
        return qint64((given ? milliseconds : 4.0) * 1e6);
    }

    const bool m_named = qEnvironmentVariableIsSet("VESK_BENCH_SLOW_EVENTS");
    const qint64 m_slowNanoseconds = slowNanoseconds();
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    int m_depth = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EventTimingApplication app(argc, argv);
    const BenchBackend backend({u"--delay-ms"_s, QString::number(backendDelayMilliseconds)});
    if (!backend.isRunning()) {
        return 1;
    }
    Fonts::load();
    AppColors::registerNamedColors();
    PlatformTexts::install();

    benchmark::RegisterBenchmark("WaitingWindow/PressOverHttp", PressAndWait)
        ->ArgName("items")
        ->Arg(0)
        ->Arg(10000)
        ->Iterations(15)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
