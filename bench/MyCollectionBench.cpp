// The collection tab over 1,000 and 10,000 stored artworks, each with a real JPEG file of
// its canvas's size (the seven canvases in turn, every fourth artwork an image-to-image one).
//
// - MyCollection/FirstFrame: from making the tab, with both sets already read, to its
//   first frame on the phone (the grid's cells, before any picture). Target: under 200 ms.
//   MyCollection/ReadAndFirstFrame starts cold instead: a new defaults store, so the sets are
//   read from their files and decoded first, as at the app's start.
// - MyCollection/ScrollStep: one scroll step (a finger moving 1,440 points a second at 60
//   frames a second), the window painted offscreen and the pictures that came in shown, on
//   the phone and the tablet. Target: under 8 ms a step.
// - MyCollection/SelfPaintedStep: the same step, but the window paints by itself what the
//   step changed, as on screen, instead of being painted whole. Beside it, in the same
//   run, the floor: a plain grid of tiles laid out as the collection, painted whole each
//   step (floor_ms, and step_per_floor). painted_per_strip is the area painted per step
//   over the strip that the step brings into view, under_edge_per_strip the part of it
//   under the soft edge at the list's top. Targets: painted_per_strip at most 1.5,
//   step_per_floor at most 2.
// - MyCollection/Memory: scrolls a phone screen at a time through the whole grid, waiting
//   at each stop until its pictures have been read, then reports the resident memory:
//   before the tab (the app with the stored sets in the defaults), with the first screen
//   shown (the list of artworks read and its first pictures) and after the whole grid (the
//   pictures' share: the thumbnail cache, bounded in bytes). Target: the same (±10 %) for
//   1,000 and 10,000 artworks. Run each count in a process of its own
//   (--benchmark_filter=Memory/items:1000/, then items:10000/): a process keeps the memory
//   it once had.
// Every case counts the pictures decoded on the GUI thread (gui_decodes): it must be 0.

#include "ArtGenerator.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "PaintedRegion.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/PictureMemory.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "Records/Size.h"
#include "Scenes/MyCollection/MyCollectionViewCell.h"
#include "Scenes/MyCollection/MyCollectionViewController.h"
#include "Tiles.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int largestCollection = 10000;
// 1,440 points a second at 60 frames a second.
constexpr qreal scrollStep = 24.0;

std::atomic<int> decodes = 0;
std::atomic<int> guiDecodes = 0;

PictureReader::Picture countedThumbnail(const QString &path, const QSize &pixelSize)
{
    ++decodes;
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        ++guiDecodes;
    }
    return PictureReader::readCovering(path, pixelSize);
}

// The same picture for an index at every store, named as the app names it: after its id.
QUuid pictureId(int index)
{
    return QUuid::createUuidV5(QUuid(), QString::number(index));
}

QString pictureName(int index)
{
    return FileManager::pictureName(pictureId(index));
}

template <typename Request>
Request requestFor(int index, const Size &size)
{
    Request request;
    request.textPrompts = {Prompt{
        u"a quiet harbour at dawn, fishing boats, gulls over the water, soft golden light, number %1"_s.arg(
            index),
        1.0}};
    request.width = size.width();
    request.height = size.height();
    request.samples = 1;
    request.stylePreset = u"cinematic"_s;
    return request;
}

// A data folder with the picture files of the largest collection, written once, and the
// stored sets of as many artworks as a case asks for.
class StoredCollection
{
public:
    StoredCollection()
    {
        qputenv("VESK_DATA_DIR", m_folder.path().toUtf8());
        Defaults::setStandard(nullptr);
        const QDir results(FileManager::resultsDirectory());
        QDir().mkpath(results.path());
        // One painted picture per canvas, stored as the backend's JPEG would be.
        QList<QByteArray> jpegs;
        for (const Size &size : Size::allCases()) {
            artgen::ArtRecipe recipe;
            recipe.prompt = u"a quiet harbour at dawn"_s;
            recipe.style = u"cinematic"_s;
            recipe.width = int(size.width());
            recipe.height = int(size.height());
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            artgen::ArtGenerator::render(recipe).save(&buffer, "JPEG", 90);
            jpegs << jpeg;
        }
        for (int index = 0; index < largestCollection; ++index) {
            QFile file(results.filePath(pictureName(index)));
            file.open(QIODevice::WriteOnly);
            file.write(jpegs.at(index % jpegs.size()));
        }
    }

    void store(int count)
    {
        if (count == m_stored) {
            return;
        }
        ArtModelSet<TextToImageUserArtModel> texts;
        ArtModelSet<ImageToImageUserArtModel> images;
        const QDateTime newest = QDateTime::currentDateTimeUtc();
        for (int index = 0; index < count; ++index) {
            const Size size = Size::allCases().at(index % Size::allCases().size());
            const StoredResponseModel result{
                newest.addSecs(-60 * index),
                {{pictureId(index), pictureName(index), index, ImageResponseModel::FinishReason::success}},
                std::nullopt};
            if (index % 4 == 3) {
                auto request = requestFor<StoredImageRequestModel>(index, size);
                request.imageName = FileManager::pictureName(QUuid::createUuid());
                request.imageStrength = 0.35;
                images.insert({QUuid::createUuid(), request, result});
            } else {
                texts.insert({QUuid::createUuid(), requestFor<StoredTextRequestModel>(index, size), result});
            }
        }
        GlobalVarManager::textToImageArtModels.setWrappedValue(texts);
        GlobalVarManager::imageToImageArtModels.setWrappedValue(images);
        m_stored = count;
    }

private:
    QTemporaryDir m_folder;
    int m_stored = -1;
};

StoredCollection &storedCollection(int count)
{
    static StoredCollection collection;
    collection.store(count);
    return collection;
}

// Until every read started so far has ended and handed its result over, each of which
// may start another: the list's on the blocking pool, the pictures' on the worker pool.
void settle()
{
    for (int round = 0; round < 2 * ArtworkThumbnails::loadsAtOnce; ++round) {
        waitForWorkers();
        QCoreApplication::processEvents();
    }
}

// Resident memory in MB, after the allocator has handed back what it holds unused.
double residentMegabytes()
{
    malloc_trim(0);
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0.0;
}

// The tab in a window of the device, shown, once its list is there.
struct ShownCollection
{
    ShownCollection(const DeviceProfile &device, MyCollectionViewController::Loader loader, qsizetype items)
        : window(std::make_unique<Window>(device))
        , screen(new MyCollectionViewController(std::move(loader)))
    {
        window->setRootViewController(new BaseNavigationController(screen));
        window->show();
        while (screen->storedArtModels().size() != items) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    ~ShownCollection()
    {
        window.reset();
        settle();
    }

    std::unique_ptr<Window> window;
    MyCollectionViewController *screen;
};

MyCollectionViewController::Loader preReadLoader(int items)
{
    storedCollection(items);
    MyCollectionViewController::Loader loader;
    loader.fetchStoredArtModels = [texts = GlobalVarManager::textToImageArtModels.wrappedValue().values(),
                                   images = GlobalVarManager::imageToImageArtModels.wrappedValue().values()] {
        return StoredArtModelList(texts, images);
    };
    loader.readThumbnail = countedThumbnail;
    return loader;
}

void reportDecodes(benchmark::State &state)
{
    state.counters["decodes"] = double(decodes.exchange(0));
    state.counters["gui_decodes"] = double(guiDecodes.exchange(0));
}

// `beforeEach` runs untimed before each frame.
void firstFrame(
    benchmark::State &state, const MyCollectionViewController::Loader &loader, int items,
    const std::function<void()> &beforeEach = [] {})
{
    const DeviceProfile phone = DeviceProfile::phone();
    QImage frame(phone.size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        beforeEach();
        state.ResumeTiming();
        auto shown = std::make_unique<ShownCollection>(phone, loader, items);
        shown->window->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
    reportDecodes(state);
}

void FirstFrame(benchmark::State &state)
{
    const int items = int(state.range(0));
    firstFrame(state, preReadLoader(items), items);
}

void ReadAndFirstFrame(benchmark::State &state)
{
    const int items = int(state.range(0));
    storedCollection(items);
    MyCollectionViewController::Loader loader;
    loader.readThumbnail = countedThumbnail;
    // Nothing read is kept: the sets come from their files.
    firstFrame(state, loader, items, [] { Defaults::setStandard(nullptr); });
}

void ScrollStep(benchmark::State &state)
{
    const int items = int(state.range(0));
    const DeviceProfile device = state.range(1) == 0 ? DeviceProfile::phone() : DeviceProfile::tablet();
    ShownCollection shown(device, preReadLoader(items), items);
    settle();
    CollectionView *grid = shown.screen->myCollectionView();
    QImage frame(device.size, QImage::Format_ARGB32_Premultiplied);
    qreal y = 0.0;
    for (auto _ : state) {
        y += scrollStep;
        if (y > grid->maximumContentOffset().y()) {
            y = 0.0;
        }
        grid->setContentOffset({0.0, y});
        shown.window->render(&frame);
        // The pictures read meanwhile come in, as between two frames.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["thumbnails_MB"] = double(shown.screen->thumbnails().totalCost()) / (1024.0 * 1024.0);
    reportDecodes(state);
}

qint64 areaOf(const QRegion &region)
{
    qint64 area = 0;
    for (const QRect &rect : region) {
        area += qint64(rect.width()) * rect.height();
    }
    return area;
}

// A grid of plain tiles with the collection's geometry, on its own.
struct PlainGrid
{
    PlainGrid(const CollectionView &like, int items)
        : tiles(items)
    {
        const auto *shape = static_cast<const CollectionViewGridLayout *>(like.collectionViewLayout());
        auto *layout = new CollectionViewGridLayout;
        layout->setColumns(shape->columns());
        layout->setItemAspectRatio(shape->itemAspectRatio());
        layout->setItemExtraHeight(shape->itemExtraHeight());
        layout->setInteritemSpacing(shape->interitemSpacing());
        layout->setLineSpacing(shape->lineSpacing());
        layout->setSectionInset(shape->sectionInset());
        view = std::make_unique<CollectionView>(layout);
        view->registerCell<TileCell>();
        view->setDataSource(&tiles);
        view->resize(like.size());
        // Painted only when the bench renders it, never by itself.
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->show();
    }

    Tiles tiles;
    std::unique_ptr<CollectionView> view;
};

void SelfPaintedStep(benchmark::State &state)
{
    const int items = int(state.range(0));
    const DeviceProfile device = state.range(1) == 0 ? DeviceProfile::phone() : DeviceProfile::tablet();
    ShownCollection shown(device, preReadLoader(items), items);
    settle();
    CollectionView *grid = shown.screen->myCollectionView();
    PlainGrid floor(*grid, items);
    QImage frame(grid->size(), QImage::Format_ARGB32_Premultiplied);
    PaintedRegion painted;
    QCoreApplication::processEvents();
    painted.take();
    // The soft edge at the list's top, which shows new content under it at every step.
    const auto *edge = grid->findChild<QWidget *>(u"scrollEdgeFade"_s);
    qint64 paintedArea = 0;
    qint64 paintedUnderEdge = 0;
    qint64 floorNanoseconds = 0;
    qint64 stepNanoseconds = 0;
    qreal y = 0.0;
    QElapsedTimer timer;
    for (auto _ : state) {
        y += scrollStep;
        if (y > grid->maximumContentOffset().y()) {
            y = 0.0;
        }
        timer.start();
        grid->setContentOffset({0.0, y});
        // The window paints what changed, and the pictures read meanwhile come in.
        QCoreApplication::processEvents();
        const qint64 step = timer.nsecsElapsed();
        state.SetIterationTime(double(step) / 1e9);
        stepNanoseconds += step;
        const QRegion paintedNow = painted.take();
        paintedArea += areaOf(paintedNow);
        paintedUnderEdge +=
            areaOf(paintedNow & QRect(edge->mapTo(edge->window(), QPoint(0, 0)), edge->size()));

        timer.start();
        floor.view->setContentOffset({0.0, y});
        floor.view->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        floorNanoseconds += timer.nsecsElapsed();
        // Whatever the floor's window paints by itself is neither the app's nor the floor's.
        QCoreApplication::sendPostedEvents(floor.view.get(), QEvent::UpdateRequest);
        painted.take();
    }
    const double steps = double(state.iterations());
    const double strip = scrollStep * grid->width();
    state.counters["painted_per_strip"] = double(paintedArea) / steps / strip;
    state.counters["under_edge_per_strip"] = double(paintedUnderEdge) / steps / strip;
    state.counters["floor_ms"] = double(floorNanoseconds) / steps / 1e6;
    state.counters["step_per_floor"] = double(stepNanoseconds) / double(floorNanoseconds);
    reportDecodes(state);
}

void Memory(benchmark::State &state)
{
    const int items = int(state.range(0));
    storedCollection(items);
    const double beforeTab = residentMegabytes();
    MyCollectionViewController::Loader loader;
    loader.readThumbnail = countedThumbnail;
    for (auto _ : state) {
        ShownCollection shown(DeviceProfile::phone(), loader, items);
        settle();
        // The list of artworks and the first screen's pictures.
        state.counters["rss_first_screen_MB"] = residentMegabytes();
        CollectionView *grid = shown.screen->myCollectionView();
        const qreal page = grid->visibleContentRect().height();
        int stops = 0;
        QElapsedTimer timer;
        timer.start();
        for (qreal y = 0.0; y <= grid->maximumContentOffset().y() + page; y += page) {
            grid->setContentOffset({0.0, y});
            settle();
            ++stops;
        }
        state.counters["seconds_through_grid"] = timer.elapsed() / 1000.0;
        state.counters["stops"] = stops;
        state.counters["rss_before_tab_MB"] = beforeTab;
        state.counters["rss_after_MB"] = residentMegabytes();
        state.counters["thumbnails_MB"] = double(shown.screen->thumbnails().totalCost()) / (1024.0 * 1024.0);
        state.counters["live_cells"] = double(grid->contentView()->findChildren<ReusableCell *>().size());
        // Every cell in view at the end shows its picture.
        int missing = 0;
        for (const IndexPath &indexPath : grid->indexPathsForVisibleItems()) {
            auto *cell = qobject_cast<MyCollectionViewCell *>(grid->cellForItem(indexPath));
            missing += cell && cell->videoCoverImageView()->image().isNull();
        }
        state.counters["cells_without_picture"] = missing;
    }
    reportDecodes(state);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The allocator as the app sets it.
    PictureMemory::returnFreedPicturesAtOnce();
    QApplication app(argc, argv);
    Animator::shared().setInstant(true);
    Fonts::load();
    AppColors::registerNamedColors();

    benchmark::RegisterBenchmark("MyCollection/FirstFrame", FirstFrame)
        ->ArgName("items")
        ->Args({1000})
        ->Args({10000})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MyCollection/ReadAndFirstFrame", ReadAndFirstFrame)
        ->ArgName("items")
        ->Args({1000})
        ->Args({10000})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MyCollection/ScrollStep", ScrollStep)
        ->ArgNames({"items", "tablet"})
        ->ArgsProduct({{1000, 10000}, {0, 1}})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MyCollection/SelfPaintedStep", SelfPaintedStep)
        ->ArgNames({"items", "tablet"})
        ->ArgsProduct({{1000, 10000}, {0, 1}})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MyCollection/Memory", Memory)
        ->ArgName("items")
        ->Args({1000})
        ->Args({10000})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
