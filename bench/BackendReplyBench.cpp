// The backend road's local costs:
// - a reply of four 1344×768 pictures (about 4 MB of JSON): the time from having its
//   bytes to the Result on the GUI thread, and how much of that the GUI thread is busy
//   (the reading happens on a worker);
// - building an image-to-image request from a 4032×3024 JPEG: decode, cut, scale,
//   JPEG and base64.

#include "Network/BackendRequest.h"
#include "Platform/Foundation/FileManager.h"
#include "Records/ImageToImageRequest.h"
#include "Records/StoredImageRequestModel.h"
#include "Records/TextToImageServiceResponse.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// A busy picture, so that its JPEG is about as large as a generated one.
QImage noisyPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = random.generate() | 0xFF000000u;
        }
    }
    return image;
}

QByteArray fourPictureReply()
{
    const QByteArray picture = jpeg(noisyPicture(1344, 768)).toBase64();
    QByteArray body = R"({"artifacts":[)";
    for (int i = 0; i < 4; ++i) {
        body += (i ? "," : "") + QByteArray(R"({"base64":")") + picture + R"(","seed":)" +
                QByteArray::number(i) + R"(,"finishReason":"SUCCESS"})";
    }
    return body + "]}";
}

void ReplyToResult(benchmark::State &state)
{
    const QByteArray body = fourPictureReply();
    qint64 guiNanoseconds = 0;
    for (auto _ : state) {
        QElapsedTimer total;
        total.start();
        QEventLoop loop;
        QFutureWatcher<BackendRequest::ReplyReading<TextToImageServiceResponse>> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, [&] {
            QElapsedTimer busy;
            busy.start();
            benchmark::DoNotOptimize(BackendRequest::resultOf<TextToImageServiceResponse>(watcher.result()));
            guiNanoseconds += busy.nsecsElapsed();
            loop.quit();
        });
        watcher.setFuture(QtConcurrent::run(
            [&body] { return BackendRequest::readReply<TextToImageServiceResponse>(body); }));
        loop.exec();
        state.SetIterationTime(total.nsecsElapsed() / 1e9);
    }
    state.counters["reply_MB"] = body.size() / 1.0e6;
    state.counters["gui_busy_ms"] =
        benchmark::Counter(guiNanoseconds / 1e6, benchmark::Counter::kAvgIterations);
}

void ImageToImageRequestFromPhoto(benchmark::State &state)
{
    QTemporaryDir folder;
    qputenv("VESK_DATA_DIR", folder.path().toUtf8());
    QDir().mkpath(FileManager::inputsDirectory());
    QImage photo(4032, 3024, QImage::Format_RGB32);
    photo.fill(QColor(90, 120, 160));
    QPainter painter(&photo);
    painter.drawImage(QRect(0, 0, 4032, 3024), noisyPicture(1008, 756));
    painter.end();
    photo.save(QDir(FileManager::inputsDirectory()).filePath(StoredImageRequestModel::temporaryImageName),
               "JPEG", 92);

    StoredImageRequestModel stored;
    stored.textPrompts = {Prompt{QStringLiteral("a harbour"), 1.0}};
    stored.imageName = StoredImageRequestModel::temporaryImageName;
    stored.imageStrength = 0.35;
    stored.width = 1152;
    stored.height = 896;
    for (auto _ : state) {
        JsonWriter body;
        ImageToImageRequest::fromStoredRequest(stored).write(body);
        benchmark::DoNotOptimize(body.bytes());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("Reply4x1344x768/BytesToResult", ReplyToResult)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageToImageRequest/From4032x3024Jpeg", ImageToImageRequestFromPhoto)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
