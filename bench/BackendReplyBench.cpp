// The generation road's costs, each beside its floor measured in the same run. "GUI busy"
// is the CPU time the GUI thread spends from the press to the end of the road's own work
// (the outcome shown and the answer counted), whatever runs there (the road's steps, Qt's
// own work on its event loop); waiting costs it nothing. A press comes early in a day's
// window.
// - reading a reply of four 1344×768 pictures (about 6.5 MB of JSON): from its bytes to the
//   Result on the GUI thread;
// - storing that reply on the road: from a reply at hand to the new artwork shown, beside a
//   plain table decoder over the same base64, each picture decoded once (a picture is kept
//   only when it decodes) and the same files written once with the same durability (targets:
//   GUI busy at most 2 ms, total at most twice the floor);
// - a press over real HTTP to the stand-in backend (tools/backend), into an empty collection
//   and into one of 10,000 artworks: four 1344×768 pictures from a text request, and one
//   picture from an image request built from a 4032×3024 photo (a body of about 2.5 MB that
//   the backend reads whole). The floor: the same request's bytes posted by a plain blocking
//   socket, its pictures' base64 and the pictures decoded, their bytes written once, and the
//   stored set's bytes written once (its encoding is the storage benchmark's); for the image
//   request also the floor of building it, below. Beside GUI busy, its floor: the GUI
//   thread's share of three plain hand-offs to a worker and back, as many as a press needs,
//   the first one building the image request's floor. Target: GUI busy at most 0.5 ms;
// - the image request's worker time (the photo copied for the artwork, read at the size the
//   canvas needs, fitted, encoded and written as the request's JSON), beside a copy of the
//   file, a decode scaled by the JPEG decoder straight to the canvas, a JPEG encode and base64
//   (target: at most 1.2 times the floor).

#include "BenchArtwork.h"
#include "BenchBackend.h"
#include "FloorWrite.h"
#include "Generation/GenerationRequests.h"
#include "Generation/GenerationRoad.h"
#include "Network/BackendRequest.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/StrictBase64.h"
#include "Records/ImageToImageRequest.h"
#include "ThreadCpuTime.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <cstdio>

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

// The least storing one reply picture takes: the picture decoded once, as the JPEG it is,
// and its bytes written once with the app's durability.
void storeFloorPicture(const QString &path, const QByteArray &bytes)
{
    const QImage picture = QImage::fromData(bytes, "JPEG");
    if (picture.isNull()) {
        std::fprintf(stderr, "a floor picture does not decode\n");
        std::abort();
    }
    writeFloorFile(path, bytes);
}

// Keeps the device identifier in memory: the system keychain is not what is measured.
// Answers every request at once with the same reply, as if the backend had.
class AnsweringService : public TextToImageServiceProtocol
{
public:
    explicit AnsweringService(TextToImageServiceResponse reply)
        : m_reply(std::move(reply))
    {}
    void generate(const TextToImageRequest &, const QObject *context, Ready ready,
                  Completion completion) override
    {
        ready();
        QMetaObject::invokeMethod(
            const_cast<QObject *>(context), [completion, reply = m_reply] { completion(reply); },
            Qt::QueuedConnection);
    }

private:
    TextToImageServiceResponse m_reply;
};

// Runs the road for one press until it is done with the reply; the GUI thread's CPU time and
// the wall time, in nanoseconds, from the press to the end of the road's handling of the
// reply: the outcome shown, the answer logged and counted toward the daily limit.
template <typename Art, typename Service>
std::pair<qint64, qint64> pressAndWait(Service &service, const typename Art::RequestType &request)
{
    // Every press early in a day's window, as most are: the limit reads its counters and
    // counts the answer; the window's start is on the disk before the press.
    GlobalVarManager::lastRequestDate.setWrappedValue(Clock::shared().now()).waitForFinished();
    GlobalVarManager::dailyRequestCount.setWrappedValue(0).waitForFinished();
    QEventLoop loop;
    bool shownResult = false;
    QString shown;
    QElapsedTimer wall;
    qint64 cpu = 0;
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
    wall.start();
    cpu = threadCpuNanoseconds();
    road.generate(request);
    // The loop ends once the event that showed the outcome is handled, counting included.
    loop.exec();
    const std::pair<qint64, qint64> busyAndTotal{threadCpuNanoseconds() - cpu, wall.nsecsElapsed()};
    if (!shownResult) {
        std::fprintf(stderr, "a reply was not stored: %s\n", qPrintable(shown));
        std::abort();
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
            storeFloorPicture(QDir(floorFolder).filePath(QString::number(i)), *bytes);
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

// The collection the road stores into: `count` artworks of the road's kind, on the disk.
template <typename Art>
void storeCollection(int count)
{
    ArtModelSet<Art> set;
    for (int index = 0; index < count; ++index) {
        set.insert(benchArtwork<Art>(index));
    }
    if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
        GlobalVarManager::imageToImageArtModels.setWrappedValue(set).waitForFinished();
    } else {
        GlobalVarManager::textToImageArtModels.setWrappedValue(set).waitForFinished();
    }
}

template <typename Art>
QString storedSetFile()
{
    const QString key = std::is_same_v<Art, ImageToImageUserArtModel>
                            ? GlobalVarManager::imageToImageArtModels.key()
                            : GlobalVarManager::textToImageArtModels.key();
    return FileDefaults::fileOf(FileDefaults::standardFolder(), key);
}

// The plainest HTTP exchange: the request's bytes written to a blocking socket, and the
// whole answer read until the backend closes the connection.
QByteArray plainPost(const QUrl &url, const QByteArray &body)
{
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    socket.waitForConnected();
    socket.write("POST " + url.path().toUtf8() + " HTTP/1.1\r\nHost: " + url.host().toUtf8() +
                 "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n");
    socket.write(body);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(-1)) {
    }
    QByteArray answer;
    while (socket.waitForReadyRead(-1)) {
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

// The floor of a press over HTTP: the request posted plainly, each picture of the answer
// found by a plain scan, its base64 and picture decoded and its bytes written durably, and
// the set's bytes written once.
qint64 floorOfAPress(const QUrl &url, const QByteArray &body, const QString &folder,
                     const QByteArray &storedSet)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray answer = plainPost(url, body);
    const QByteArray marker = R"("base64":")";
    int written = 0;
    for (qsizetype at = answer.indexOf(marker); at >= 0; at = answer.indexOf(marker, at)) {
        at += marker.size();
        const qsizetype end = answer.indexOf('"', at);
        const auto bytes = StrictBase64::decode(QByteArrayView(answer.constData() + at, end - at));
        storeFloorPicture(QDir(folder).filePath(QString::number(written++)), bytes.value_or(QByteArray()));
        at = end;
    }
    if (!storedSet.isEmpty()) {
        writeFloorFile(QDir(folder).filePath(QStringLiteral("set")), storedSet);
    }
    const qint64 elapsed = clock.nsecsElapsed();
    if (written == 0) {
        std::fprintf(stderr, "the backend answered no picture: %s\n", answer.left(300).constData());
        std::abort();
    }
    return elapsed;
}

// The floor of building an image request: the photo copied, decoded by the JPEG decoder
// straight at the canvas's size, encoded and made base64.
qint64 floorOfAnImageRequest(const QString &photo, QSize canvas)
{
    const QString scratch = QDir(FileManager::documentsDirectory()).filePath(QStringLiteral("floor.jpg"));
    QFile::remove(scratch);
    QElapsedTimer clock;
    clock.start();
    QFile::copy(photo, scratch);
    QImageReader reader(scratch);
    reader.setScaledSize(canvas);
    QByteArray jpegBytes;
    QBuffer buffer(&jpegBytes);
    buffer.open(QIODevice::WriteOnly);
    reader.read().save(&buffer, "JPEG", 100);
    benchmark::DoNotOptimize(jpegBytes.toBase64());
    return clock.nsecsElapsed();
}

// The floor of the GUI thread's share of a press: what the GUI thread spends on the three
// hand-offs any press needs, each a job started on a plain thread pool whose end is posted
// back to the GUI thread: the request made (by `makeRequest`), a wait as long as the
// backend's, and a short wait as long as a store's.
qint64 guiFloorOfAPress(const std::function<void()> &makeRequest)
{
    // Kept between presses, as the app's pools are: no thread is started in the measure.
    static QThreadPool *const pool = new QThreadPool(QCoreApplication::instance());
    const std::function<void()> steps[] = {makeRequest, [] { QThread::msleep(150); },
                                           [] { QThread::msleep(10); }};
    QObject receiver;
    QEventLoop loop;
    const qint64 cpu = threadCpuNanoseconds();
    std::function<void(int)> handOff = [&](int step) {
        if (step == std::ssize(steps)) {
            loop.quit();
            return;
        }
        pool->start([&, step] {
            steps[step]();
            QMetaObject::invokeMethod(
                &receiver, [&, step] { handOff(step + 1); }, Qt::QueuedConnection);
        });
    };
    handOff(0);
    loop.exec();
    return threadCpuNanoseconds() - cpu;
}

template <typename Art>
typename Art::RequestType pressedRequest()
{
    if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
        return GenerationRequests::image(QStringLiteral("a harbour"), Style(Style::noStyle),
                                         Size(Size::size5_4), 0.35F);
    } else {
        auto request = GenerationRequests::text(QStringLiteral("a harbour"), Style(Style::noStyle),
                                                Size(Size::size9_16));
        request.samples = 4;
        return request;
    }
}

// The body the service sends for the request, as the road's worker makes it.
template <typename Art>
QByteArray sentBody(const typename Art::RequestType &request)
{
    JsonWriter body;
    if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
        ImageToImageRequest::fromStoredRequest(request).write(body);
    } else {
        TextToImageRequest::fromStoredRequest(request).write(body);
    }
    return body.bytes();
}

template <typename Art>
void PressOverHttp(benchmark::State &state)
{
    using Service = std::conditional_t<std::is_same_v<Art, ImageToImageUserArtModel>, ImageToImageService,
                                       TextToImageService>;
    const int items = int(state.range(0));
    writeReferencePhoto();
    storeCollection<Art>(items);
    QByteArray storedSet;
    if (items > 0) {
        QFile set(storedSetFile<Art>());
        set.open(QIODevice::ReadOnly);
        storedSet = set.readAll();
    }
    Service service;
    const auto request = pressedRequest<Art>();
    const QByteArray body = sentBody<Art>(request);
    QUrl url = AppConfiguration::backendBaseUrl();
    url.setPath(Service::path);
    const QString floorFolder = QDir(FileManager::documentsDirectory()).filePath(QStringLiteral("Floor"));
    QDir().mkpath(floorFolder);
    qint64 gui = 0;
    qint64 guiFloor = 0;
    qint64 total = 0;
    qint64 floor = 0;
    for (auto _ : state) {
        const auto [cpu, wall] = pressAndWait<Art>(service, request);
        gui += cpu;
        total += wall;
        state.SetIterationTime(wall / 1e9);
        floor += floorOfAPress(url, body, floorFolder, storedSet);
        if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
            const auto buildRequest = [&request] {
                return floorOfAnImageRequest(ReferenceImageFile::url().toLocalFile(),
                                             QSize(int(request.width), int(request.height)));
            };
            floor += buildRequest();
            guiFloor += guiFloorOfAPress(buildRequest);
        } else {
            guiFloor += guiFloorOfAPress([] {});
        }
        // Pictures and reference copies of every iteration would fill the disk of a long run.
        QDir(FileManager::resultsDirectory()).removeRecursively();
        QDir inputs(FileManager::inputsDirectory());
        for (const QString &name : inputs.entryList(QDir::Files)) {
            if (name != ReferenceImageFile::url().fileName()) {
                inputs.remove(name);
            }
        }
    }
    const auto average = [](qint64 nanoseconds) {
        return benchmark::Counter(nanoseconds / 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["body_MB"] = body.size() / 1.0e6;
    state.counters["gui_busy_ms"] = average(gui);
    state.counters["gui_floor_ms"] = average(guiFloor);
    state.counters["floor_ms"] = average(floor);
    state.counters["vs_floor"] = double(total) / double(floor);
    storeCollection<Art>(0);
}

// What the road's worker does before an image request is sent, beside its floor.
void ImageRequestOnAWorker(benchmark::State &state)
{
    writeReferencePhoto();
    const StoredImageRequestModel stored = pressedRequest<ImageToImageUserArtModel>();
    qint64 worker = 0;
    qint64 floor = 0;
    qint64 bodyBytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const GeneratedArtworks::PendingImageRequest pending = GeneratedArtworks::copyInputForSending(stored);
        JsonWriter body;
        ImageToImageRequest::fromStoredRequest(pending.request).write(body);
        const qint64 elapsed = clock.nsecsElapsed();
        worker += elapsed;
        state.SetIterationTime(elapsed / 1e9);
        bodyBytes = body.bytes().size();
        GeneratedArtworks::discard(pending);
        floor += floorOfAnImageRequest(ReferenceImageFile::url().toLocalFile(),
                                       QSize(int(stored.width), int(stored.height)));
    }
    state.counters["body_MB"] = bodyBytes / 1.0e6;
    state.counters["floor_ms"] = benchmark::Counter(floor / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["vs_floor"] = double(worker) / double(floor);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const BenchBackend backend;
    if (!backend.isRunning()) {
        return 1;
    }

    benchmark::RegisterBenchmark("Reply4x1344x768/BytesToResult", ReplyToResult)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Reply4x1344x768/StoredOnTheRoad", StoreFourPictureReply)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Reply4x1344x768/OverHttpOnTheRoad", PressOverHttp<TextToImageUserArtModel>)
        ->ArgName("items")
        ->Arg(0)
        ->Arg(10000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageToImageRequest/From4032x3024JpegOverHttpOnTheRoad",
                                 PressOverHttp<ImageToImageUserArtModel>)
        ->ArgName("items")
        ->Arg(0)
        ->Arg(10000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImageToImageRequest/From4032x3024JpegOnAWorker", ImageRequestOnAWorker)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
