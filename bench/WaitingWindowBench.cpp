// The app's window while a picture is being made: the generate screen in its tab bar, on
// the phone, pressing Generate over real HTTP to the stand-in backend, which answers after
// three seconds; into an empty collection and into one of 10,000 artworks.
// - wait_core: the GUI thread's CPU time over two seconds of the wait (from half a second
//   after the press), as a share of one core. The floor (floor_core), measured in the same
//   run: a bare window of the same size that turns the same ring over a still picture, at
//   the same frame rate, repainting only the ring. Targets: at most 1.5 times the floor,
//   and under 0.03 of a core.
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
#include "Persistence/GlobalVarManager.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/ResultImageView.h"
#include "ThreadCpuTime.h"

#include <QApplication>
#include <QConicalGradient>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <tuple>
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
// second, the ring's square repainted each frame.
class RingOverStill : public QWidget
{
public:
    explicit RingOverStill(const QImage &still)
        : m_still(still)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(still.size());
        m_frames.setTimerType(Qt::PreciseTimer);
        m_frames.setInterval(16);
        QObject::connect(&m_frames, &QTimer::timeout, this, [this] {
            m_angle = std::fmod(m_clock.elapsed() * 0.36, 360.0);
            update(ringSquare());
        });
        m_clock.start();
        m_frames.start();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_still, event->rect());
        painter.setRenderHint(QPainter::Antialiasing);
        QConicalGradient gradient(centre(), 90.0 - m_angle);
        gradient.setColorAt(0.0, Qt::white);
        gradient.setColorAt(0.8, QColor(255, 255, 255, 0));
        gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(QPen(QBrush(gradient), thickness));
        painter.drawEllipse(centre(), radius, radius);
    }

private:
    static constexpr int radius = 30;
    static constexpr int thickness = 4;
    QPointF centre() const { return QRectF(rect()).center(); }
    QRect ringSquare() const
    {
        const int side = 2 * radius + thickness + 4;
        QRect square(0, 0, side, side);
        square.moveCenter(rect().center());
        return square;
    }

    QImage m_still;
    QTimer m_frames;
    QElapsedTimer m_clock;
    qreal m_angle = 0.0;
};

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

    qint64 waitCpu = 0;
    qint64 floorCpu = 0;
    double pressStall = 0;
    double resultStall = 0;
    double worstPressStall = 0;
    double worstResultStall = 0;
    double worstPressWall = 0;
    double worstResultWall = 0;
    for (auto _ : state) {
        // Every press in a window of its own, so the daily limit never refuses one.
        GlobalVarManager::lastRequestDate.setWrappedValue(std::nullopt).waitForFinished();
        QElapsedTimer press;
        press.start();
        double stall = 0;
        {
            StallProbe probe;
            QTimer::singleShot(0, screen, [screen] { screen->generateTapped(); });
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
        const qint64 before = threadCpuNanoseconds();
        QElapsedTimer waited;
        waited.start();
        runFor(waitMilliseconds);
        waitCpu += (threadCpuNanoseconds() - before) * waitMilliseconds * 1000000 / waited.nsecsElapsed();

        runFor(int(backendDelayMilliseconds - 200 - press.elapsed()));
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
        const QImage still = window.grab().toImage();
        RingOverStill floor(still);
        floor.show();
        runFor(waitFromMilliseconds);
        const qint64 floorBefore = threadCpuNanoseconds();
        QElapsedTimer floorClock;
        floorClock.start();
        runFor(waitMilliseconds);
        floorCpu +=
            (threadCpuNanoseconds() - floorBefore) * waitMilliseconds * 1000000 / floorClock.nsecsElapsed();
    }
    const auto perIteration = [](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    const double waitNanoseconds = waitMilliseconds * 1e6;
    state.counters["wait_core"] = perIteration(waitCpu / waitNanoseconds);
    state.counters["floor_core"] = perIteration(floorCpu / waitNanoseconds);
    state.counters["vs_floor"] = double(waitCpu) / double(std::max<qint64>(floorCpu, 1));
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
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
