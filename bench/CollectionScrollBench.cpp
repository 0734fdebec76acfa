// Scrolling a grid of 160-point cells with 1,000 and 10,000 items, on the phone and the
// tablet: each iteration scrolls one step (a finger moving 1,440 points a second, at 60
// frames a second), lays the cells out and paints the view into an image offscreen.
// Target: under 8 ms a frame. Memory must not depend on the item count: the counters give
// the resident memory before the view is made and after the scroll, the growth while
// scrolling, and the cell widgets alive at the end.

#include "Platform/Foundation/PictureMemory.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Tiles.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr qreal cellSide = 160.0;
constexpr qreal scrollStep = 24.0;
constexpr qreal gridInset = 24.0;

// Resident memory in kB, now or at its peak, as the kernel counts it.
double residentKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble();
        }
    }
    return 0.0;
}

void ScrollFrame(benchmark::State &state)
{
    const int items = int(state.range(0));
    const QSize screen = state.range(1) == 0 ? QSize(393, 852) : QSize(820, 1180);
    const double residentBefore = residentKilobytes("VmRSS:");

    // As many 160-point columns as fit, spread evenly.
    const int columns = int((screen.width() - 2 * gridInset) / cellSide);
    auto *grid = new CollectionViewGridLayout;
    grid->setColumns(columns);
    grid->setSectionInset({gridInset, gridInset, gridInset, gridInset});
    grid->setInteritemSpacing(
        columns > 1 ? (screen.width() - 2 * gridInset - columns * cellSide) / (columns - 1) : 0.0);
    grid->setLineSpacing(10);
    Tiles tiles(items);
    CollectionView view(grid);
    view.registerCell<TileCell>();
    view.setDataSource(&tiles);
    view.resize(screen);
    view.show();
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    view.render(&frame);
    const double residentShown = residentKilobytes("VmRSS:");

    qreal y = 0.0;
    for (auto _ : state) {
        y += scrollStep;
        if (y > view.maximumContentOffset().y()) {
            y = 0.0;
        }
        view.setContentOffset({0.0, y});
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }

    const double residentAfter = residentKilobytes("VmRSS:");
    state.counters["rss_before_MB"] = residentBefore / 1024.0;
    state.counters["rss_after_MB"] = residentAfter / 1024.0;
    state.counters["rss_growth_scrolling_kB"] = residentAfter - residentShown;
    state.counters["rss_peak_MB"] = residentKilobytes("VmHWM:") / 1024.0;
    state.counters["live_cells"] = double(view.contentView()->findChildren<ReusableCell *>().size());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The allocator as the app sets it.
    PictureMemory::returnFreedPicturesAtOnce();
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("CollectionScroll/Frame", ScrollFrame)
        ->ArgNames({"items", "tablet"})
        ->ArgsProduct({{1000, 10000}, {0, 1}})
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
