// The app's window while a picture is being made: the generate screen in its tab bar, on
// the phone, pressing Generate over real HTTP to the stand-in backend, which answers after
// three seconds; into an empty collection and into one of 10,000 artworks.
// - wait_core: the GUI thread's CPU time over two seconds of the wait (from half a second
//   after the press), as a share of one core. The floor (floor_core), measured in the same
//   run: a bare window of the same size that turns the same ring over a still picture, at
//   the same frame rate, repainting only the ring. Targets: at most 1.5 times the floor,
//   and under 0.03 of a core.
// - press_stall_ms: the longest the GUI thread gave no turn to a 1 ms timer from the press
//   until the loading overlay has shown for 400 ms; result_stall_ms: the same from just
//   before the reply until the result page has shown its picture for half a second.
//   Target: neither over 8 ms (no frame dropped at 120 Hz).
// Each iteration's time is the press's, from the tap to the result page.

#include "App/HomeTabBarController.h"
#include "BackendProcess.h"
#include "BenchArtwork.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/PlatformTexts.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/ResultImageView.h"

#include <QApplication>
#include <QConicalGradient>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

constexpr int backendDelayMilliseconds = 3000;
// The part of the wait that is measured: from the overlay's settling to before the reply.
constexpr int waitFromMilliseconds = 500;
constexpr int waitMilliseconds = 2000;
constexpr int pressWatchMilliseconds = 400;
constexpr int resultWatchMilliseconds = 500;

// CPU time of the calling thread, in nanoseconds.
qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class MemoryKeychain : public Keychain
{
public:
    std::optional<QString> read(const QString &) override { return u"BENCH-DEVICE"_s; }
    bool write(const QString &, const QString &) override { return true; }
};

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

// A 1 ms timer on the GUI thread: the longest time between two of its turns is the
// longest the GUI thread was busy with something else.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }
    qint64 longestMilliseconds() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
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
    qint64 pressStall = 0;
    qint64 resultStall = 0;
    qint64 worstPressStall = 0;
    qint64 worstResultStall = 0;
    for (auto _ : state) {
        // Every press in a window of its own, so the daily limit never refuses one.
        GlobalVarManager::lastRequestDate.setWrappedValue(std::nullopt).waitForFinished();
        QElapsedTimer press;
        press.start();
        qint64 stall = 0;
        {
            StallProbe probe;
            QTimer::singleShot(0, screen, [screen] { screen->generateTapped(); });
            runFor(pressWatchMilliseconds);
            stall = probe.longestMilliseconds();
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
            stall = probe.longestMilliseconds();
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
    state.counters["press_stall_ms"] = perIteration(double(pressStall));
    state.counters["result_stall_ms"] = perIteration(double(resultStall));
    state.counters["worst_press_stall_ms"] = double(worstPressStall);
    state.counters["worst_result_stall_ms"] = double(worstResultStall);
    storeCollection(0);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("VESK_DATA_DIR", folder.path().toUtf8());
    KeychainHelper::shared().setKeychain(std::make_unique<MemoryKeychain>());
    Fonts::load();
    AppColors::registerNamedColors();
    PlatformTexts::install();
    const BackendProcess backend({u"--delay-ms"_s, QString::number(backendDelayMilliseconds)});
    if (!backend.isRunning()) {
        std::fprintf(stderr, "the stand-in backend did not start\n");
        return 1;
    }
    qputenv("VESK_BACKEND_URL", backend.url().toString().toUtf8());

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
