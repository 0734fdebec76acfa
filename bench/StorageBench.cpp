// The defaults with a collection of 10,000 text-to-image artworks, each figure beside its
// floor measured in the same run:
// - a small setting written (the launch count): until it is on the disk, beside one durable
//   write of the same bytes; and the time the caller spends, which is all the GUI thread
//   would spend;
// - inserting one artwork, and removing one: until the set is on the disk, beside the
//   floor of encoding the same records with a well-known fast JSON library (RapidJSON) and
//   writing the bytes durably once (target: at most three times the floor); and the
//   caller's time (target: none of the work);
// - encoding the set alone, as the store writes it, beside RapidJSON encoding the same
//   values (target: at most twice the fast library);
// - reading the whole set once at start, from a new store (target: under 100 ms);
// - a set of 5,000 records that this version cannot read (as a later version might write
//   them) kept aside when the next artwork is stored: until the copy and the set are on the
//   disk (target: under 1 s), and the longest wait of a read of another key meanwhile, read
//   again and again on a thread of its own (target: under 10 ms), beside that read's longest
//   wait on a store with nothing to do.

#include "BenchArtwork.h"
#include "FloorWrite.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <thread>

namespace {

constexpr int artworkCount = 10000;

void fillCollection()
{
    ArtModelSet<TextToImageUserArtModel> set;
    for (int i = 0; i < artworkCount; ++i) {
        set.insert(benchArtwork<TextToImageUserArtModel>(i));
    }
    GlobalVarManager::textToImageArtModels.setWrappedValue(set).waitForFinished();
}

QString scratchFile()
{
    return QDir(FileDefaults::standardFolder()).filePath(QStringLiteral("floor.bytes"));
}

// The set as a fast library holds it, read from the bytes the app writes (untimed), so that
// the floor encodes the very same values.
rapidjson::Document fastLibraryDocument(const ArtModelSet<TextToImageUserArtModel> &set)
{
    JsonWriter json;
    set.write(json);
    rapidjson::Document document;
    document.Parse(json.bytes().constData(), size_t(json.bytes().size()));
    return document;
}

// The set encoded by the fast library.
QByteArray fastLibraryBytes(const rapidjson::Document &document)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}

// The floor of storing a set: its values encoded by the fast library, and the bytes
// written durably once.
qint64 floorNanoseconds(const ArtModelSet<TextToImageUserArtModel> &set)
{
    const rapidjson::Document document = fastLibraryDocument(set);
    QElapsedTimer clock;
    clock.start();
    writeFloorFile(scratchFile(), fastLibraryBytes(document));
    return clock.nsecsElapsed();
}

// Times one change of the set: the caller's share, and the time until it is on the disk.
// `artworkFor` picks the artwork to insert or remove, untimed.
template <typename ArtworkFor, typename Change>
void changeOfTheSet(benchmark::State &state, ArtworkFor artworkFor, Change change)
{
    qint64 caller = 0;
    qint64 floor = 0;
    qint64 total = 0;
    int index = artworkCount;
    for (auto _ : state) {
        const TextToImageUserArtModel artwork = artworkFor(index++);
        QElapsedTimer clock;
        clock.start();
        QFuture<Outcome> stored = change(artwork);
        caller += clock.nsecsElapsed();
        stored.waitForFinished();
        const qint64 elapsed = clock.nsecsElapsed();
        total += elapsed;
        state.SetIterationTime(elapsed / 1e9);
        floor += floorNanoseconds(GlobalVarManager::textToImageArtModels.wrappedValue());
        QCoreApplication::processEvents();
    }
    const auto average = [&](qint64 nanoseconds) {
        return benchmark::Counter(nanoseconds / 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["caller_ms"] = average(caller);
    state.counters["floor_ms"] = average(floor);
    state.counters["vs_floor"] = double(total) / double(floor);
}

void InsertOne(benchmark::State &state)
{
    changeOfTheSet(state, &benchArtwork<TextToImageUserArtModel>,
                   [](const TextToImageUserArtModel &art) { return GlobalVarManager::insert(art); });
}

void RemoveOne(benchmark::State &state)
{
    changeOfTheSet(
        state, [](int) { return GlobalVarManager::textToImageArtModels.wrappedValue().values().first(); },
        [](const TextToImageUserArtModel &art) { return GlobalVarManager::remove(art); });
}

void EncodeWholeSet(benchmark::State &state)
{
    const ArtModelSet<TextToImageUserArtModel> set = GlobalVarManager::textToImageArtModels.wrappedValue();
    const rapidjson::Document document = fastLibraryDocument(set);
    qint64 own = 0;
    qint64 fast = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        JsonWriter json;
        set.write(json);
        benchmark::DoNotOptimize(json.bytes().constData());
        const qint64 elapsed = clock.nsecsElapsed();
        own += elapsed;
        state.SetIterationTime(elapsed / 1e9);

        clock.restart();
        benchmark::DoNotOptimize(fastLibraryBytes(document));
        fast += clock.nsecsElapsed();
    }
    state.counters["fast_library_ms"] = benchmark::Counter(fast / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["vs_fast_library"] = double(own) / double(fast);
}

void ReadWholeSetAtStart(benchmark::State &state)
{
    for (auto _ : state) {
        Defaults::setStandard(nullptr);
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(GlobalVarManager::textToImageArtModels.wrappedValue());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

void SmallSettingWrite(benchmark::State &state)
{
    qint64 caller = 0;
    qint64 floor = 0;
    qint64 total = 0;
    qint64 count = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QFuture<Outcome> stored = GlobalVarManager::sessionCount.setWrappedValue(++count);
        caller += clock.nsecsElapsed();
        stored.waitForFinished();
        const qint64 elapsed = clock.nsecsElapsed();
        total += elapsed;
        state.SetIterationTime(elapsed / 1e9);

        QElapsedTimer floorClock;
        floorClock.start();
        writeFloorFile(scratchFile(), QByteArray::number(count));
        floor += floorClock.nsecsElapsed();
    }
    state.counters["caller_us"] = benchmark::Counter(caller / 1e3, benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(floor / 1e3, benchmark::Counter::kAvgIterations);
    state.counters["vs_floor"] = double(total) / double(floor);
}

constexpr int unreadableCount = 5000;

// A stored image set of records this version cannot read: each gives its width as a word.
QByteArray unreadableSet()
{
    ArtModelSet<ImageToImageUserArtModel> set;
    for (int i = 0; i < unreadableCount; ++i) {
        set.insert(benchArtwork<ImageToImageUserArtModel>(i));
    }
    JsonWriter json;
    set.write(json);
    QByteArray bytes = json.bytes();
    return bytes.replace("\"width\":768", "\"width\":\"wide\"");
}

// Reads another key every 0.2 ms until stopped, as a thread that has other work between its
// reads would: the longest a read took.
class ReadsMeanwhile
{
public:
    ReadsMeanwhile()
        : m_thread([this] {
            while (!m_stop) {
                QElapsedTimer clock;
                clock.start();
                benchmark::DoNotOptimize(GlobalVarManager::sessionCount.wrappedValue());
                m_longest = std::max(m_longest.load(), clock.nsecsElapsed());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        })
    {}
    // The longest wait, in nanoseconds.
    qint64 stop()
    {
        m_stop = true;
        m_thread.join();
        return m_longest;
    }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_longest = 0;
    std::thread m_thread;
};

void KeepAsideUnreadableRecords(benchmark::State &state)
{
    const QByteArray stored = unreadableSet();
    qint64 longestRead = 0;
    qint64 longestIdleRead = 0;
    for (auto _ : state) {
        Defaults::standard()
            .setObject(GlobalVarManager::imageToImageArtModels.key(), stored)
            .waitForFinished();
        // The next start reads the set, as the launch does, and finds no record it can read.
        Defaults::setStandard(nullptr);
        GlobalVarManager::sessionCount.wrappedValue();
        if (!GlobalVarManager::imageToImageArtModels.wrappedValue().isEmpty()) {
            state.SkipWithError("the records read");
            return;
        }
        ReadsMeanwhile reads;
        QElapsedTimer clock;
        clock.start();
        GlobalVarManager::insert(benchArtwork<ImageToImageUserArtModel>(unreadableCount)).waitForFinished();
        const qint64 elapsed = clock.nsecsElapsed();
        state.SetIterationTime(elapsed / 1e9);
        longestRead = std::max(longestRead, reads.stop());

        // The floor: the same reads for as long, with nothing else to do.
        ReadsMeanwhile idle;
        std::this_thread::sleep_for(std::chrono::nanoseconds(elapsed));
        longestIdleRead = std::max(longestIdleRead, idle.stop());
    }
    state.counters["longest_read_ms"] = longestRead / 1e6;
    state.counters["idle_longest_read_ms"] = longestIdleRead / 1e6;
    state.counters["copies"] = double(GlobalVarManager::imageToImageArtModels.keptAsideKeys().size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("VESK_DATA_DIR", folder.path().toUtf8());
    fillCollection();

    benchmark::RegisterBenchmark("Defaults/SmallSettingWrite", SmallSettingWrite)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Artworks10k/InsertOne", InsertOne)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Artworks10k/RemoveOne", RemoveOne)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Artworks10k/Encode", EncodeWholeSet)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Artworks10k/ReadWholeSetAtStart", ReadWholeSetAtStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UnreadableRecords5k/KeepAside", KeepAsideUnreadableRecords)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Defaults::setStandard(nullptr);
    const QString setFile =
        FileDefaults::fileOf(FileDefaults::standardFolder(), QStringLiteral("textToImageArtModels"));
    std::printf("artwork set file: %.1f MB\n", QFileInfo(setFile).size() / 1.0e6);
    return 0;
}
