// The stored artworks at 10,000 text-to-image entries: reading the whole set, inserting
// one artwork (read, insert, write back) and removing one. Target: each under 100 ms.
// Prints the size of the defaults file at the end.

#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileDefaults.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int artworkCount = 10000;

TextToImageUserArtModel artwork(int index)
{
    StoredTextRequestModel request;
    request.textPrompts = {
        Prompt{QStringLiteral("a quiet harbour at dawn, fishing boats, gulls over the water, "
                              "soft golden light, number %1")
                   .arg(index),
               1.0}};
    request.width = 768;
    request.height = 1344;
    request.samples = 1;
    request.stylePreset = QStringLiteral("cinematic");
    StoredResponseModel result;
    result.date = QDateTime::currentDateTimeUtc();
    const QUuid pictureId = QUuid::createUuid();
    result.artifacts = {StoredImageModel{pictureId, JsonForm::fromUuid(pictureId) + QStringLiteral(".jpg"),
                                         1234567 + index, ImageResponseModel::FinishReason::success}};
    return TextToImageUserArtModel{QUuid::createUuid(), request, result};
}

void fillCollection()
{
    ArtModelSet<TextToImageUserArtModel> set;
    for (int i = 0; i < artworkCount; ++i) {
        set.insert(artwork(i));
    }
    GlobalVarManager::textToImageArtModels.setWrappedValue(set);
}

void ReadWholeSet(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(GlobalVarManager::textToImageArtModels.wrappedValue());
    }
}

void InsertOne(benchmark::State &state)
{
    int index = artworkCount;
    for (auto _ : state) {
        auto set = GlobalVarManager::textToImageArtModels.wrappedValue();
        set.insert(artwork(index++));
        GlobalVarManager::textToImageArtModels.setWrappedValue(set);
    }
}

void RemoveOne(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const TextToImageUserArtModel victim =
            GlobalVarManager::textToImageArtModels.wrappedValue().values().first();
        state.ResumeTiming();
        GlobalVarManager::remove(victim);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("VESK_DATA_DIR", folder.path().toUtf8());
    fillCollection();

    benchmark::RegisterBenchmark("Artworks10k/ReadWholeSet", ReadWholeSet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Artworks10k/InsertOne", InsertOne)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Artworks10k/RemoveOne", RemoveOne)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("artwork set file: %.1f MB\n",
                QFileInfo(FileDefaults(FileDefaults::standardFolder()).fileOf(QStringLiteral("textToImageArtModels")))
                        .size() /
                    1.0e6);
    return 0;
}
