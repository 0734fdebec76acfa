// The generation road's local costs, with a reply of four 1344×768 pictures (about 6.5 MB
// of JSON) and a 4032×3024 photo as the reference picture. "GUI busy" is the CPU time the
// GUI thread spends from the press to the outcome, whatever runs there (the road's steps,
// Qt's own work on the event loop); waiting costs it nothing.
// - reading the reply: from its bytes to the Result on the GUI thread;
// - storing the reply on the road: from a reply at hand to the new artwork shown, beside
//   its floor measured in the same run: a plain table decoder over the same base64, and the
//   same files written once with the same durability (targets: GUI busy at most 2 ms, total
//   at most twice the floor);
// - building and sending an image-to-image request from the photo, to a backend that
//   refuses the connection (target: GUI busy at most 2 ms), and building the request alone,
//   as a worker does it.

#include "Generation/GenerationRequests.h"
#include "Generation/GenerationRoad.h"
#include "Network/BackendRequest.h"
#include "Network/ImageToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/Foundation/StrictBase64.h"
#include "Records/ImageToImageRequest.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>

namespace {

QByteArray jpeg(const QImage &image, int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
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

// CPU time of the calling thread, in nanoseconds.
qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Keeps the device identifier in memory: the system keychain is not what is measured.
class MemoryKeychain : public Keychain
{
public:
    std::optional<QString> read(const QString &) override { return QStringLiteral("BENCH-DEVICE"); }
    bool write(const QString &, const QString &) override { return true; }
};

// Answers every request at once with the same reply, as if the backend had.
class AnsweringService : public TextToImageServiceProtocol
{
public:
    explicit AnsweringService(TextToImageServiceResponse reply)
        : m_reply(std::move(reply))
    {}
    void generate(const TextToImageRequest &, const QObject *context, Completion completion) override
    {
        QMetaObject::invokeMethod(
            const_cast<QObject *>(context), [completion, reply = m_reply] { completion(reply); },
            Qt::QueuedConnection);
    }

private:
    TextToImageServiceResponse m_reply;
};

// Runs the road for one press until it shows its outcome; the GUI thread's CPU time and the
// wall time, in nanoseconds.
template <typename Art, typename Service>
std::pair<qint64, qint64> pressAndWait(Service &service, const typename Art::RequestType &request)
{
    // Every press in a window of its own, so the daily limit never refuses one.
    GlobalVarManager::lastRequestDate.setWrappedValue(std::nullopt);
    QEventLoop loop;
    bool shownResult = false;
    QString shown;
    GenerationRoad<Art> road(GenerationRoad<Art>::Options::generateScreen(), service,
                             {[](bool) {},
                              [&](const QString &message) {
                                  shown = message;
                                  loop.quit();
                              },
                              [&](const Art &) {
                                  shownResult = true;
                                  loop.quit();
                              },
                              [](double, std::function<void()> block) { block(); }});
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu = threadCpuNanoseconds();
    road.generate(request);
    loop.exec();
    const std::pair<qint64, qint64> busyAndTotal{threadCpuNanoseconds() - cpu, wall.nsecsElapsed()};
    if constexpr (std::is_same_v<Art, TextToImageUserArtModel>) {
        if (!shownResult) {
            std::fprintf(stderr, "a reply was not stored: %s\n", qPrintable(shown));
            std::abort();
        }
    }
    return busyAndTotal;
}

void ReplyToResult(benchmark::State &state)
{
    const QByteArray body = fourPictureReply();
    qint64 guiNanoseconds = 0;
    for (auto _ : state) {
        QElapsedTimer total;
        total.start();
        QEventLoop loop;
        const qint64 cpu = threadCpuNanoseconds();
        runOnWorker(
            &loop, [&body] { return BackendRequest::readReply<TextToImageServiceResponse>(body); },
            [&](const BackendRequest::ReplyReading<TextToImageServiceResponse> &reading) {
                benchmark::DoNotOptimize(BackendRequest::resultOf<TextToImageServiceResponse>(reading));
                loop.quit();
            });
        loop.exec();
        guiNanoseconds += threadCpuNanoseconds() - cpu;
        state.SetIterationTime(total.nsecsElapsed() / 1e9);
    }
    state.counters["reply_MB"] = body.size() / 1.0e6;
    state.counters["gui_busy_ms"] =
        benchmark::Counter(guiNanoseconds / 1e6, benchmark::Counter::kAvgIterations);
}

void StoreFourPictureReply(benchmark::State &state)
{
    const auto reply = TextToImageServiceResponse::fromJson(fourPictureReply());
    AnsweringService service(*reply);
    const StoredTextRequestModel request =
        GenerationRequests::text(QStringLiteral("a harbour"), Style(Style::noStyle), Size(Size::size9_16));
    const QString floorFolder = QDir(FileManager::documentsDirectory()).filePath(QStringLiteral("Floor"));
    QDir().mkpath(floorFolder);
    qint64 gui = 0;
    qint64 total = 0;
    qint64 floor = 0;
    for (auto _ : state) {
        const auto [cpu, wall] = pressAndWait<TextToImageUserArtModel>(service, request);
        gui += cpu;
        total += wall;
        state.SetIterationTime(wall / 1e9);

        QElapsedTimer floorClock;
        floorClock.start();
        for (int i = 0; i < reply->artifacts.size(); ++i) {
            const auto bytes = StrictBase64::decode(reply->artifacts.at(i).base64);
            DurableFile::write(QDir(floorFolder).filePath(QString::number(i)), *bytes);
        }
        floor += floorClock.nsecsElapsed();
        // Four pictures an iteration would fill the disk of a long run.
        QDir(FileManager::resultsDirectory()).removeRecursively();
    }
    const auto average = [](qint64 nanoseconds) {
        return benchmark::Counter(nanoseconds / 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["gui_busy_ms"] = average(gui);
    state.counters["floor_ms"] = average(floor);
    state.counters["vs_floor"] = double(total) / double(floor);
}

void writeReferencePhoto()
{
    QImage photo(4032, 3024, QImage::Format_RGB32);
    photo.fill(QColor(90, 120, 160));
    QPainter painter(&photo);
    painter.drawImage(QRect(0, 0, 4032, 3024), noisyPicture(1008, 756));
    painter.end();
    QDir().mkpath(FileManager::inputsDirectory());
    photo.save(ReferenceImageFile::url().toLocalFile(), "JPEG", 92);
}

void ImageRequestOnTheRoad(benchmark::State &state)
{
    writeReferencePhoto();
    // Nothing listens there: the request is built and handed over, and the road ends.
    qputenv("VESK_BACKEND_URL", "http://127.0.0.1:1");
    ImageToImageService service;
    const StoredImageRequestModel request = GenerationRequests::image(
        QStringLiteral("a harbour"), Style(Style::noStyle), Size(Size::size5_4), 0.35F);
    qint64 gui = 0;
    for (auto _ : state) {
        const auto [cpu, wall] = pressAndWait<ImageToImageUserArtModel>(service, request);
        gui += cpu;
        state.SetIterationTime(wall / 1e9);
    }
    state.counters["gui_busy_ms"] = benchmark::Counter(gui / 1e6, benchmark::Counter::kAvgIterations);
}

void ImageToImageRequestFromPhoto(benchmark::State &state)
{
    writeReferencePhoto();
    const StoredImageRequestModel stored = GenerationRequests::image(
        QStringLiteral("a harbour"), Style(Style::noStyle), Size(Size::size5_4), 0.35F);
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
    QTemporaryDir folder;
    qputenv("VESK_DATA_DIR", folder.path().toUtf8());
    KeychainHelper::shared().setKeychain(std::make_unique<MemoryKeychain>());

    benchmark::RegisterBenchmark("Reply4x1344x768/BytesToResult", ReplyToResult)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Reply4x1344x768/StoredOnTheRoad", StoreFourPictureReply)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageToImageRequest/From4032x3024JpegOnTheRoad", ImageRequestOnTheRoad)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageToImageRequest/From4032x3024JpegOnAWorker",
                                 ImageToImageRequestFromPhoto)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
