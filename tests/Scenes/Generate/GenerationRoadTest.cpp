/*
 * Puts the app's tab bar, after its first launch, in a shown window that sends requests to a
 * backend named by the VESK_BACKEND_URL environment variable; that backend is either a
 * BackendProcess or a ScriptedServer. The fixture records analytics events and counts
 * storageUpdated notifications, and its generate() helper types a prompt, taps generate and waits
 * for a page or an alert. Helpers build backend replies from raw picture bytes, so a test can send
 * JPEG, PNG, GIF, cut or non-raster data and check what gets stored, counted, logged and shown.
 * The tests follow a generation from the tap through the network, the stored artwork, its pictures
 * and the daily count to the result page and the collection. HeldWriter parks the defaults' writer
 * inside a change, so a test can look at the app while a store is still waiting.
 */
#include "../../Persistence/ArtworkSamples.h"
#include "Analytics/AnalyticsManager.h"
#include "Analytics/RemoteAnalyticsService.h"
#include "App/HomeTabBarController.h"
#include "BackendProcess.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/EmptyStateView.h"
#include "FileLease.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Network/BackendClient.h"
#include "Network/TextToImageService.h"
#include "Persistence/AppSettings.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileAnalyticsClient.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/PhotoPicker.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/ExpandableImagePickerView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/ResultImageView.h"
#include "Scenes/MyCollection/MyCollectionViewCell.h"
#include "Scenes/MyCollection/MyCollectionViewController.h"
#include "ScriptedServer.h"
#include "TestPictures.h"
#include "fakes/FakeClock.h"
#include "fakes/FakePhotoPicker.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Encodes an 8×8 picture of one colour as JPEG in memory; QImage::save opens the buffer for
// writing itself.
QByteArray jpegOf(QColor colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    picture.save(&buffer, "JPEG");
    return jpeg;
}

// A reply of the backend with these pictures' bytes.
QByteArray replyWith(const QList<QByteArray> &pictures)
{
    // Writes the JSON by hand, with one artifact per picture and a comma before every artifact but
    // the first. Each seed is the picture's index, so two pictures get seeds 0 and 1, which
    // EveryPictureThatDecodesIsStoredCountedAndShown checks.
    QByteArray body = R"({"artifacts":[)";
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        body += (i ? "," : "") + QByteArray(R"({"base64":")") + pictures.at(i).toBase64() + R"(","seed":)" +
                QByteArray::number(i) + R"(,"finishReason":"SUCCESS"})";
    }
    return body + "]}";
}

// A valid reply with one dark magenta JPEG, used by the tests that only need some generation to
// succeed.
const QByteArray onePicture = replyWith({jpegOf(Qt::darkMagenta)});

QByteArray halved(const QByteArray &bytes)
{
    // Keeps the first half with integer division, so 7 bytes become 3; this gives a picture whose
    // header reads but whose data ends early.
    return bytes.left(bytes.size() / 2);
}

// An SVG picture of the local file at `path`.
QByteArray svgDrawing(const QString &path)
{
    // The SVG draws the file at path through xlink:href, so decoding it would read that file; the
    // test expects such a reply to be refused.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(width="8" height="8"><image xlink:href=")" +
           path.toUtf8() + R"(" width="8" height="8"/></svg>)";
}

// Holds the defaults' writer until released, so a store stays on its way meanwhile.
class HeldWriter
{
public:
    // Registers a change under the key "held" that runs on the defaults' writer. The change
    // releases m_held and then blocks on m_release, and the constructor waits on m_held. So when
    // the constructor returns, the writer is parked inside the change and later stores queue
    // behind it.
    HeldWriter()
    {
        // Static, so the address handed to the change stays valid however long the writer keeps
        // it.
        static const char kind = 0;
        m_change = Defaults::standard().changeDecodedObject(
            u"held"_s, &kind, [](const QVariant &) { return Defaults::Reading{}; },
            [this](const Defaults::Decoded &) {
                m_held.release();
                m_release.acquire();
                return std::optional<Defaults::Replacement>();
            });
        m_held.acquire();
        // Should the GUI thread wait for the writer, nothing of the test would run again:
        // the writer is let go after a while, and the test sees that it came too late.
        m_watchdog = std::thread([this] {
            // Waits up to 30000 ms for release(); if it never came, the watchdog lets the writer
            // go itself so the test can fail instead of hanging.
            if (!m_released.tryAcquire(1, 30000)) {
                m_release.release();
            }
        });
    }
    // release() comes first so that the watchdog finds its permit and ends at once; otherwise join
    // would wait out the full 30 seconds.
    ~HeldWriter()
    {
        release();
        m_watchdog.join();
        // The writer is still inside the change until it has returned from it.
        m_change.waitForFinished();
    }
    void release()
    {
        // The exchange makes only the first call release anything, so the destructor's own
        // release() after an explicit one adds no second permit. m_released ends the watchdog and
        // m_release lets the writer return.
        if (!m_releasedOnce.exchange(true)) {
            m_released.release();
            m_release.release();
        }
    }

private:
    // Signalled by the writer once it is inside the change.
    QSemaphore m_held;
    // The writer waits on it before returning from the change.
    QSemaphore m_release;
    // Tells the watchdog that the test let the writer go in time.
    QSemaphore m_released;
    std::atomic<bool> m_releasedOnce = false;
    std::thread m_watchdog;
    // The pending change, waited on so that the writer has left the callback before the semaphores
    // it uses are destroyed.
    QFuture<Outcome> m_change;
};

QString text(const char *key)
{
    // Gives the localized text for a key, in the form the alerts show, so expected messages follow
    // the current localization.
    return localizedString(QLatin1String(key));
}

// The app after the first launch, on the generate tab, talking to the backend at `url`.
class GenerateTabRoad : public testing::Test
{
protected:
    // The storageUpdated observer is tied to the member QObject observer and bumps storageUpdates,
    // which tests compare with how many generations they expect to be stored.
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, &observer,
                                                    [this] { ++storageUpdates; });
        window.setRootViewController(new BaseNavigationController(home));
        window.show();
    }
    // Clears the backend URL and any shared FakePhotoPicker a test installed, so neither leaks
    // into the next test.
    void TearDown() override
    {
        qunsetenv("VESK_BACKEND_URL");
        PhotoPicker::setShared(nullptr);
    }

    // Has to be called before generate(): the address is read from the environment, which starts
    // out unset in each test.
    static void useBackend(const QUrl &url) { qputenv("VESK_BACKEND_URL", url.toString().toUtf8()); }
    GenerateViewController &screen() const
    {
        auto *navigation = qobject_cast<NavigationController *>(home->viewControllers().value(0));
        return *dynamic_cast<GenerateViewController *>(navigation->topViewController());
    }
    // Taps generate with this prompt and waits until the road has ended in a page or an alert.
    void generate(const QString &prompt)
    {
        screen().promptInputView()->setText(prompt);
        screen().generateTapped();
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen().presentedViewController() != nullptr; }, 30000));
    }
    // Empty when a page rather than an alert is presented; tests stream it into failure messages
    // to show why no page came.
    QString shownAlert() const
    {
        auto *alert = dynamic_cast<AlertController *>(screen().presentedViewController());
        return alert ? alert->message() : QString();
    }
    static QList<TextToImageUserArtModel> storedTextArtworks()
    {
        return GlobalVarManager::textToImageArtModels.wrappedValue().values();
    }

    InstantAnimations instant;
    Window window;
    HomeTabBarController *home = new HomeTabBarController;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    QObject observer;
    int storageUpdates = 0;
};

} // namespace

TEST_F(GenerateTabRoad, TextToImageStoresOneArtworkAndShowsItsPage)
{
    BackendProcess backend;
    ASSERT_TRUE(backend.isRunning()) << backend.log().toStdString();
    useBackend(backend.url());

    // The leading spaces and trailing newline are trimmed before storing, as the expected prompt
    // "a lighthouse at dusk" shows.
    generate(u"  a lighthouse at dusk \n"_s);

    auto *page = qobject_cast<NavigationController *>(screen().presentedViewController());
    ASSERT_NE(page, nullptr) << shownAlert().toStdString();
    EXPECT_EQ(page->modalPresentationStyle(), PresentationStyle::fullScreen);
    auto *result =
        dynamic_cast<GenerationResultViewController<TextToImageUserArtModel> *>(page->topViewController());
    ASSERT_NE(result, nullptr);

    const QList<TextToImageUserArtModel> stored = storedTextArtworks();
    ASSERT_EQ(stored.size(), 1);
    const TextToImageUserArtModel &artwork = stored.first();
    EXPECT_EQ(result->viewModel().artModel().id, artwork.id);
    EXPECT_EQ(artwork.request.textPrompts, (QList<Prompt>{{u"a lighthouse at dusk"_s, 1.0}}));
    EXPECT_EQ(artwork.request.width, 768);
    EXPECT_EQ(artwork.request.height, 1344);
    EXPECT_FALSE(artwork.request.stylePreset.has_value());
    ASSERT_EQ(artwork.result.artifacts.size(), 1);
    // The artifact's imageName names a file in the results directory, so the picture is written to
    // disk and not only recorded.
    EXPECT_TRUE(QFile::exists(
        QDir(FileManager::resultsDirectory()).filePath(artwork.result.artifacts.first().imageName)));
    // One generation gives exactly one storageUpdated notification.
    EXPECT_EQ(storageUpdates, 1);
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 1);
    // A restart reads the same defaults file anew.
    Defaults::setStandard(nullptr);
    EXPECT_EQ(storedTextArtworks(), stored);

    EXPECT_EQ(analytics->events(), (QList<Event>{Event::generateArtClicked, Event::requestSent,
                                                 Event::artPageOpened, Event::requestAnswered}));
    // Index 1 is the Request Sent event; with no style picked it logs "No Style", and the prompt
    // logged is the trimmed one.
    EXPECT_EQ(analytics->logged.at(1).parameters,
              (AnalyticsParameters{{u"Type"_s, u"TextToImage"_s},
                                   {u"Prompt"_s, u"a lighthouse at dusk"_s},
                                   {u"Style"_s, u"No Style"_s},
                                   {u"Size"_s, u"size9_16"_s}}));
}

TEST_F(GenerateTabRoad, FailedRepliesStoreNothingAndCountNothing)
{
    ScriptedServer server;
    useBackend(server.url());
    // Each case gives a status and body, the alert expected, and the last event logged. A rejected
    // prompt (400) ends on customError. Replies whose pictures are refused end on requestSent, so
    // nothing is logged after the send.
    const struct
    {
        const char *what;
        int status;
        QByteArray body;
        QString message;
        Event event;
    } cases[] = {
        {"rejected prompt", 400,
         R"({"responseText":{"id":"e1","message":"bad words","name":"invalid_prompts"},"statusCode":400})",
         text("request.error.invalidPrompt"), Event::customError},
        {"reply without pictures", 200, R"({"artifacts":[]})", text("request.error.somethingWentWrong"),
         Event::requestSent},
        {"picture that does not decode", 200,
         R"({"artifacts":[{"base64":"@@","seed":1,"finishReason":"SUCCESS"}]})",
         text("request.error.somethingWentWrong"), Event::requestSent},
        {"bytes that are no picture", 200, replyWith({QByteArray(2 * 1024 * 1024, 'x')}),
         text("request.error.somethingWentWrong"), Event::requestSent},
        // Pictures whose header reads but that do not decode: each would be shown blank.
        {"a GIF of 0×0", 200, replyWith({TestPictures::gifDeclaring(0, 0)}),
         text("request.error.somethingWentWrong"), Event::requestSent},
        {"a GIF frame of 1×1 on a screen of 65535×65535", 200,
         replyWith({TestPictures::gifDeclaring(65535, 65535, 0xffffffffu, QSize(1, 1))}),
         text("request.error.somethingWentWrong"), Event::requestSent},
        {"a PNG cut in half", 200, replyWith({halved(TestPictures::bytesOf(TestPictures::noise(64, 64)))}),
         text("request.error.somethingWentWrong"), Event::requestSent},
        {"a WebP cut in half", 200,
         replyWith({halved(TestPictures::bytesOf(TestPictures::noise(64, 64), "WEBP"))}),
         text("request.error.somethingWentWrong"), Event::requestSent},
        // A picture, but of a kind that draws other files: only raster formats are kept.
        {"an SVG picture that draws a local file", 200, replyWith({svgDrawing(u"/etc/hostname"_s)}),
         text("request.error.somethingWentWrong"), Event::requestSent},
        {"body cut short", 200, onePicture, text("request.error.somethingWentWrong"), Event::customError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        analytics->logged.clear();
        // Only the case named "body cut short" claims 100 bytes more than it sends, so its reply
        // ends before the announced length.
        const bool cutShort = QByteArray(c.what) == "body cut short";
        server.answerClaimingLength(c.status, c.body, c.body.size() + (cutShort ? 100 : 0));
        generate(u"a red kite"_s);
        EXPECT_EQ(shownAlert(), c.message);
        // The last event and the absence of requestAnswered together show that a refused reply is
        // never logged as answered.
        EXPECT_EQ(analytics->events().last(), c.event);
        EXPECT_FALSE(analytics->events().contains(Event::requestAnswered));
        // Takes the alert away, so the next case's wait in generate() sees only its own outcome.
        screen().dismiss(false);
    }
    // Checked after all cases: nothing stored, no notification, no count, and no picture file left
    // in the results directory by any partial store.
    EXPECT_TRUE(storedTextArtworks().isEmpty());
    EXPECT_EQ(storageUpdates, 0);
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 0);
    EXPECT_TRUE(QDir(FileManager::resultsDirectory()).isEmpty());
}

// Whatever raster format the backend answers in, at whatever size, and however many pictures
// it sends, every picture is stored as received, the reply counted once, and its first
// picture shown on the result page.
TEST_F(GenerateTabRoad, EveryPictureThatDecodesIsStoredCountedAndShown)
{
    ScriptedServer server;
    useBackend(server.url());
    const QColor colour(40, 120, 200);
    QImage solid(8, 8, QImage::Format_RGB32);
    solid.fill(colour);
    // The same solid picture is encoded in several formats, so every case can be checked against
    // one colour.
    const QByteArray jpeg = TestPictures::bytesOf(solid, "JPEG");
    const struct
    {
        const char *what;
        QList<QByteArray> pictures;
    } cases[] = {
        {"JPEG", {jpeg}},
        {"PNG", {TestPictures::bytesOf(solid, "PNG")}},
        {"WebP", {TestPictures::bytesOf(solid, "WEBP")}},
        {"GIF", {TestPictures::gifDeclaring(1, 1, colour.rgb())}},
        {"BMP", {TestPictures::bytesOf(solid, "BMP")}},
        {"4096×4096", {TestPictures::bytesOf(solid.scaled(4096, 4096), "JPEG")}},
        // The decoder fills in what is missing.
        {"a JPEG cut short", {jpeg.chopped(2)}},
        {"12 pictures", QList<QByteArray>(12, jpeg)},
    };
    // Artworks are not cleared between cases, so after case k there are k artworks and the daily
    // count is k.
    int stored = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QByteArray &picture : c.pictures) {
            // An empty encoding would make a case test nothing, so every case's bytes must be
            // non-empty.
            ASSERT_FALSE(picture.isEmpty());
        }
        server.answer(200, replyWith(c.pictures));
        generate(u"a red kite"_s);

        auto *page = qobject_cast<NavigationController *>(screen().presentedViewController());
        ASSERT_NE(page, nullptr) << shownAlert().toStdString();
        auto *result = dynamic_cast<GenerationResultViewController<TextToImageUserArtModel> *>(
            page->topViewController());
        ASSERT_NE(result, nullptr);
        ++stored;
        EXPECT_EQ(storedTextArtworks().size(), stored);
        EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), stored);
        const QList<StoredImageModel> &pictures = result->viewModel().artModel().result.artifacts;
        ASSERT_EQ(pictures.size(), c.pictures.size());
        // Seeds come back 0 to n−1 as replyWith set them, and each stored file holds exactly the
        // bytes received, not a re-encoded copy.
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            EXPECT_EQ(pictures.at(i).seed, i);
            QFile file(pictures.at(i).fileURL().toLocalFile());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            EXPECT_EQ(file.readAll(), c.pictures.at(i));
        }
        // The result page loads its picture after it is shown, so the test waits for a non-null
        // image before it samples the centre pixel.
        ASSERT_TRUE(QTest::qWaitFor([result] { return !result->resultImageView()->image().isNull(); }));
        const QImage shown = result->resultImageView()->image();
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        // The sum of the per-channel differences may reach 24, which allows for JPEG loss; for
        // example, 8 off on each channel still passes.
        EXPECT_LE(std::abs(centre.red() - colour.red()) + std::abs(centre.green() - colour.green()) +
                      std::abs(centre.blue() - colour.blue()),
                  24)
            << centre.name().toStdString();
        screen().dismiss(false);
    }
    // One storageUpdated notification per stored case.
    EXPECT_EQ(storageUpdates, stored);
}

TEST_F(GenerateTabRoad, RejectedPromptIsLoggedWithTheBackendsRecord)
{
    ScriptedServer server;
    useBackend(server.url());
    // The backend's own error message and status code are expected among the logged parameters,
    // with the request type beside them.
    server.answer(
        400,
        R"({"responseText":{"id":"e1","message":"bad words","name":"invalid_prompts"},"statusCode":400})");
    generate(u"a red kite"_s);
    EXPECT_EQ(analytics->logged.last().parameters, (AnalyticsParameters{{u"Error Message"_s, u"bad words"_s},
                                                                        {u"Status Code"_s, qint64(400)},
                                                                        {u"Type"_s, u"TextToImage"_s}}));
}

// The first request of a new install finds the keychain empty: it copies the defaults'
// identifier into it and tells analytics, before "Request Sent" is logged, so that the
// request's events carry the identifier the request itself sends.
TEST_F(GenerateTabRoad, TheFirstRequestOfAnInstallIsLoggedWithTheIdentifierItSends)
{
    ScriptedServer server;
    useBackend(server.url());
    server.answer(200, onePicture);
    // The defaults hold the install's identifier, which the request is expected to send as its
    // Device-ID header.
    GlobalVarManager::deviceID.setWrappedValue(u"INSTALL-ID"_s);
    QTemporaryDir folder;
    // Writes analytics events as JSON lines to a temporary file, so the test can read each event's
    // user properties afterwards.
    auto client = std::make_shared<FileAnalyticsClient>(folder.filePath(u"analytics.jsonl"_s));
    auto remote = std::make_shared<RemoteAnalyticsService>(client);
    // As at launch: the keychain is still empty, so analytics starts without an identifier.
    remote->configure();
    AnalyticsManager::shared().addService(remote);

    generate(u"a red kite"_s);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().header("Device-ID"), "INSTALL-ID");
    // Workers are let finish and the client flushed before the file is read, so every event of the
    // press is in it.
    waitForWorkers();
    client->flush();

    QFile file(folder.filePath(u"analytics.jsonl"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList identified; // each event with the identifier it carries
    // The text ends with a newline, which yields a last empty line; it parses to an empty object
    // and is skipped.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (!entry.isEmpty()) {
            identified.append(
                entry.value(u"event"_s).toString() + u": "_s +
                entry.value(u"user_properties"_s)[RemoteAnalyticsService::deviceIdProperty].toString());
        }
    }
    const std::string log = identified.join(u", "_s).toStdString();
    // Generate Art Clicked is logged before the identifier is copied, so it carries Undefined,
    // while the request's events carry INSTALL-ID.
    EXPECT_TRUE(identified.contains(u"Generate Art Clicked: Undefined"_s)) << log;
    EXPECT_TRUE(identified.contains(u"Request Sent: INSTALL-ID"_s)) << log;
    EXPECT_TRUE(identified.contains(u"Request Answered: INSTALL-ID"_s)) << log;
}

TEST_F(GenerateTabRoad, BackendThatIsDownGivesTheGenericAlert)
{
    // Nothing is expected to listen on port 1 on this host, so the request fails without any
    // reply.
    useBackend(QUrl(u"http://127.0.0.1:1"_s));
    generate(u"a red kite"_s);
    EXPECT_EQ(shownAlert(), text("request.error.somethingWentWrong"));
    EXPECT_TRUE(storedTextArtworks().isEmpty());
}

TEST_F(GenerateTabRoad, LongPromptIsSentWholeAndLoggedCutToTwoHundredCharacters)
{
    ScriptedServer server;
    useBackend(server.url());
    server.answer(200, onePicture);
    // Each flag is one character made of two code points: a cut by code units would split one.
    const QString flags = QString(u"\U0001F1EB\U0001F1F7"_s).repeated(250);
    generate(flags);
    ASSERT_EQ(server.requests().size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(server.requests().first().body).object();
    EXPECT_EQ(sent[u"text_prompts"_s][0][u"text"_s].toString(), flags);
    // Index 1 is Request Sent; its parameters are an optional that is dereferenced here and
    // assumed present.
    const AnalyticsParameters &properties = *analytics->logged.at(1).parameters;
    EXPECT_EQ(std::get<QString>(properties[u"Prompt"_s]), QString(u"\U0001F1EB\U0001F1F7"_s).repeated(200));
}

TEST_F(GenerateTabRoad, DailyLimitRefusesAfterTheOverlayAndSendsNothing)
{
    ScriptedServer server;
    useBackend(server.url());
    const QDateTime windowStart(QDate(2026, 3, 14), QTime(8, 0));
    // The fake clock stands one hour after the stored last request date, and the test expects this
    // to still count against the 50 requests already recorded.
    Clock::setShared(std::make_unique<FakeClock>(windowStart.addSecs(3600)));
    GlobalVarManager::lastRequestDate.setWrappedValue(windowStart);
    GlobalVarManager::dailyRequestCount.setWrappedValue(50);
    // Recording lets the test check afterwards that an animation with a delay of 2.0 ran before
    // the limit alert.
    Animator::shared().setRecording(true);

    generate(u"a red kite"_s);

    EXPECT_EQ(shownAlert(), text("request.error.dailyLimit"));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::generateArtClicked, Event::dailyLimitReached}));
    EXPECT_EQ(analytics->logged.last().parameters,
              (AnalyticsParameters{{u"Last Request Date"_s, windowStart}}));
    const QList<Animator::Record> &records = Animator::shared().records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [](const Animator::Record &record) { return record.delay == 2.0; }));
    Animator::shared().setRecording(false);
    // A refused request is not counted, so the count stays at 50.
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 50);
}

TEST_F(GenerateTabRoad, ImageToImageSendsThePickedPictureAndKeepsACopyOfIt)
{
    ScriptedServer server;
    useBackend(server.url());
    server.answer(200, onePicture);
    QTemporaryDir pictures;
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString file = pictures.filePath(u"photo.png"_s);
    ASSERT_TRUE(photo.save(file));
    auto picker = std::make_unique<FakePhotoPicker>();
    picker->pickedFile = file;
    PhotoPicker::setShared(std::move(picker));

    // The pick arrives later, so the test waits until the image input has a URL before generating.
    screen().didTapUploadImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().imageInputView()->inputData().imageURL.has_value(); }));
    generate(u"the same in winter"_s);

    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray body = server.requests().first().body;
    // The image strength is checked on the raw body text, since the request must carry exactly
    // 0.35.
    EXPECT_TRUE(body.contains(R"("image_strength":0.35)")) << body.left(300).toStdString();
    // The picture goes out fitted to the canvas of the chosen size.
    const QByteArray sentPicture =
        QByteArray::fromBase64(QJsonDocument::fromJson(body).object()[u"init_image"_s].toString().toLatin1());
    // A 400×300 photo goes out as 768×1344, the size of the chosen canvas.
    EXPECT_EQ(QImage::fromData(sentPicture).size(), QSize(768, 1344));
    const QList<ImageToImageUserArtModel> stored =
        GlobalVarManager::imageToImageArtModels.wrappedValue().values();
    ASSERT_EQ(stored.size(), 1);
    // The stored artwork points at its own copy of the picture, not at tempReferenceImage.jpg, and
    // that copy exists on disk.
    EXPECT_NE(stored.first().request.imageName, u"tempReferenceImage.jpg"_s);
    EXPECT_TRUE(QFile::exists(stored.first().request.inputImageURL().toLocalFile()));
    EXPECT_EQ(stored.first().request.imageStrength, 0.35);
}

TEST_F(GenerateTabRoad, UnreadableReferencePictureIsNotSent)
{
    ScriptedServer server;
    useBackend(server.url());
    // A reference URL whose file does not exist: the generation must fail before anything goes
    // out.
    screen().imageInputView()->setImage(QUrl::fromLocalFile(u"/nowhere/tempReferenceImage.jpg"_s));
    generate(u"the same in winter"_s);
    EXPECT_EQ(shownAlert(), text("request.error.somethingWentWrong"));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(analytics->events().contains(Event::requestSent));
}

// Trying an example from the discover page: the style the picker shows is the one the
// next request sends.
TEST_F(GenerateTabRoad, TriedExampleTakesOverItsPromptAndStyle)
{
    // An identifier the app does not know, like "enhance", is expected to show as no style, the
    // same as no identifier at all.
    const struct
    {
        const char *what;
        std::optional<QString> stylePreset;
        QString shownStyle;
    } cases[] = {
        {"known style", u"anime"_s, Style(Style::anime).categoryInput().name},
        {"no style", std::nullopt, Style(Style::noStyle).categoryInput().name},
        {"unknown identifier", u"enhance"_s, Style(Style::noStyle).categoryInput().name},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Switches to the discover tab and presents a full-screen page there, so the test can
        // check that trying an example closes that page.
        home->setSelectedIndex(1);
        // The example's page, shown full screen by the discover tab.
        ViewController *discover =
            qobject_cast<NavigationController *>(home->viewControllers().value(1))->topViewController();
        auto *examplePage = new BaseViewController;
        examplePage->setModalPresentationStyle(PresentationStyle::fullScreen);
        discover->present(examplePage, false);
        ASSERT_EQ(discover->presentedViewController(), examplePage);
        TextToImageUserArtModel example;
        example.request.textPrompts = {Prompt{u"a paper crane"_s, 1.0}};
        example.request.stylePreset = c.stylePreset;
        analytics->logged.clear();

        // Expected to switch to tab 0, close the discover page and take over the prompt and style,
        // without logging any event.
        screen().tryDiscoverItem(example);

        EXPECT_EQ(home->selectedIndex(), 0);
        EXPECT_EQ(discover->presentedViewController(), nullptr);
        EXPECT_EQ(screen().promptInputView()->inputData().userInput, u"a paper crane"_s);
        EXPECT_EQ(screen().styleInputView()->selectedCategory()->name, c.shownStyle);
        EXPECT_TRUE(analytics->logged.isEmpty());
    }
    // An image-to-image example leaves the prompt from the last text example unchanged.
    ImageToImageUserArtModel imageExample;
    imageExample.request.textPrompts = {Prompt{u"ignored"_s, 1.0}};
    screen().tryDiscoverItem(imageExample);
    EXPECT_EQ(screen().promptInputView()->inputData().userInput, u"a paper crane"_s);
}

// A pick that is cancelled, or of a FIFO (whose open would wait for a writer that never
// comes), leaves the screen without a reference picture.
TEST_F(GenerateTabRoad, CancelledOrUnreadablePickChangesNothing)
{
    QTemporaryDir pictures;
    const QString fifo = pictures.filePath(u"fifo.jpg"_s);
    // A named pipe with a picture's name: opening it for reading would block until a writer comes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const std::optional<QString> &picked : {std::optional<QString>(), std::optional(fifo)}) {
        SCOPED_TRACE(picked.value_or(u"cancelled"_s).toStdString());
        auto picker = std::make_unique<FakePhotoPicker>();
        picker->pickedFile = picked;
        PhotoPicker::setShared(std::move(picker));
        screen().didTapUploadImage();
        // Events are processed both before and after the workers are waited on, so work passed
        // between the GUI thread and the workers in either direction gets to finish.
        QCoreApplication::processEvents();
        waitForWorkers();
        QCoreApplication::processEvents();
        EXPECT_FALSE(screen().imageInputView()->inputData().imageURL.has_value());
        // Neither pick may leave a temporary reference file behind.
        EXPECT_FALSE(
            QFile::exists(QDir(FileManager::inputsDirectory()).filePath(u"tempReferenceImage.jpg"_s)));
    }
}

// The artwork keeps the picture that was sent, even when another one is picked while
// the request runs; a request that fails leaves no copy behind.
TEST_F(GenerateTabRoad, ArtworkKeepsThePictureThatWasSent)
{
    ScriptedServer server;
    useBackend(server.url());
    const auto filled = [](QColor colour) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    };
    ASSERT_EQ(ReferenceImageFile::write(filled(Qt::red)), ReferenceImageFile::Writing::written);
    screen().imageInputView()->setImage(ReferenceImageFile::url());
    const QDir inputs(FileManager::inputsDirectory());

    // A failing reply first: afterwards only the reference file itself may remain in the inputs
    // directory.
    server.answer(500,
                  R"({"responseText":{"id":"e","message":"busy","name":"server_error"},"statusCode":500})");
    generate(u"the same in winter"_s);
    waitForWorkers();
    EXPECT_EQ(inputs.entryList(QDir::Files), QStringList{u"tempReferenceImage.jpg"_s});
    screen().dismiss(false);

    // Another picture lands in the reference file once the request is out, before the reply.
    QObject pick;
    // Runs once the server has received the request, so the blue picture replaces the reference
    // file after the red one was sent. An ASSERT here returns only from this lambda.
    QObject::connect(&server, &ScriptedServer::requestReceived, &pick, [&] {
        ASSERT_EQ(ReferenceImageFile::write(filled(Qt::blue)), ReferenceImageFile::Writing::written);
    });
    server.answer(200, onePicture);
    generate(u"the same in winter"_s);

    const QList<ImageToImageUserArtModel> stored =
        GlobalVarManager::imageToImageArtModels.wrappedValue().values();
    ASSERT_EQ(stored.size(), 1);
    const QImage kept(stored.first().request.inputImageURL().toLocalFile());
    // The kept copy is red (red over 200, blue under 60), so it is the picture that was sent, not
    // the blue one written later.
    EXPECT_GT(qRed(kept.pixel(32, 24)), 200);
    EXPECT_LT(qBlue(kept.pixel(32, 24)), 60);
    const QImage sent =
        QImage::fromData(QByteArray::fromBase64(QJsonDocument::fromJson(server.requests().last().body)
                                                    .object()[u"init_image"_s]
                                                    .toString()
                                                    .toLatin1()));
    EXPECT_GT(qRed(sent.pixel(sent.width() / 2, sent.height() / 2)), 200);
}

// Qt's HTTP layer would send a POST again on its own after a dropped connection: the
// stand-in backend, told to drop every connection, counts the requests of one press.
TEST_F(GenerateTabRoad, OnePressReachesTheBackendOnceWhenTheConnectionDrops)
{
    // The backend process is started with its drop-connection fault, so every connection is closed
    // without a reply.
    BackendProcess backend({u"--fault"_s, u"drop-connection"_s});
    ASSERT_TRUE(backend.isRunning()) << backend.log().toStdString();
    useBackend(backend.url());

    generate(u"a red kite"_s);

    EXPECT_EQ(shownAlert(), text("request.error.somethingWentWrong"));
    EXPECT_TRUE(storedTextArtworks().isEmpty());
    // The backend logs its requests in turn: once a later one is logged, so is every resend.
    QNetworkAccessManager network;
    // A later GET is sent; once it is logged, every earlier POST, including any resend, is logged
    // too.
    std::unique_ptr<QNetworkReply> later(network.get(QNetworkRequest(backend.url(u"/later"_s))));
    ASSERT_TRUE(backend.waitForLog(QRegularExpression(u"GET /later"_s)));
    // Exactly one text-to-image POST in the backend's log means one press reached the backend
    // once.
    EXPECT_EQ(backend.log().split(u'\n').filter(u"POST /app/text-to-image"_s).size(), 1)
        << backend.log().toStdString();
}

TEST_F(GenerateTabRoad, TheOverlayShowsAtOnceAndGoesWithTheOutcome)
{
    ScriptedServer server;
    useBackend(server.url());
    server.answer(200, onePicture);
    screen().promptInputView()->setText(u"a red kite"_s);

    screen().generateTapped();

    // QPointer, because the overlay may be deleted once the outcome shows; the final check passes
    // if it is gone or hidden.
    QPointer<QWidget> overlay = home->view()->findChild<QWidget *>(u"progressOverlayDimming"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    // The overlay is already visible while the server has no request, so it shows before the
    // request goes out.
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().presentedViewController() != nullptr; }, 10000));
    EXPECT_TRUE(!overlay || !overlay->isVisible());
}

// A reply's pictures are stored beside the GUI thread, which keeps going meanwhile.
TEST_F(GenerateTabRoad, AReplyIsStoredWhileTheGuiThreadRuns)
{
    ScriptedServer server;
    useBackend(server.url());
    QList<QByteArray> pictures;
    // Three pictures at hues 0, 120 and 240, so the reply has three artifacts to store.
    for (int i = 0; i < 3; ++i) {
        pictures << jpegOf(QColor::fromHsv(i * 120, 200, 200));
    }
    server.answer(200, replyWith(pictures));
    // The writer is parked before the tap, so the record of the reply cannot be written until
    // release().
    HeldWriter writer;
    screen().promptInputView()->setText(u"a red kite"_s);
    screen().generateTapped();

    // The pictures are written and their record waits for the held writer: were the store
    // on the GUI thread, this test could not look meanwhile.
    const QDir results(FileManager::resultsDirectory());
    // All three picture files are written while the record waits; the screen has presented nothing
    // and nothing is stored yet.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return results.entryList({u"*.jpg"_s}, QDir::Files).size() == 3; }, 30000));
    EXPECT_EQ(screen().presentedViewController(), nullptr);
    EXPECT_TRUE(storedTextArtworks().isEmpty());
    writer.release();

    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().presentedViewController() != nullptr; }, 10000));
    const QList<TextToImageUserArtModel> stored = storedTextArtworks();
    ASSERT_EQ(stored.size(), 1);
    ASSERT_EQ(stored.first().result.artifacts.size(), 3);
    // The last artifact's seed is 2, so the three artifacts keep the reply's order.
    EXPECT_EQ(stored.first().result.artifacts.last().seed, 2);
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 1);
}

// Another program holds a lease on the text artworks' set file from the next launch on, until
// it lets go: the file is busy, and will soon be free. Only what needs that set waits for it:
// a change of another value (haptics) is written at once, the collection says nothing of the
// artworks, and a generation's store waits for the set. Once the file is free, the new artwork
// joins what was read, and the collection shows the artworks of both sets. Nothing is kept
// aside and no picture is lost.
TEST_F(GenerateTabRoad, AnArtworkSetBusyAtLaunchHoldsUpOnlyWhatNeedsIt)
{
    ScriptedServer server;
    useBackend(server.url());
    server.answer(200, onePicture);
    // The first launch: one text artwork is generated and stored normally.
    generate(u"an earlier kite"_s);
    screen().dismiss(false);
    ASSERT_EQ(storedTextArtworks().size(), 1);
    // An image artwork is added, so the collection later shows artworks from both sets.
    ASSERT_TRUE(GlobalVarManager::insert(ArtworkSamples::imageArtwork()).result());
    const auto pictureOf = [](const TextToImageUserArtModel &artwork) {
        return QDir(FileManager::resultsDirectory()).filePath(artwork.result.artifacts.first().imageName);
    };
    const QString earlierPicture = pictureOf(storedTextArtworks().first());
    const QString defaultsFolder = QDir(AppConfiguration::dataDirectory()).filePath(u"Defaults"_s);
    const auto valueFile = [&](const QString &key) {
        return QDir(defaultsFolder).filePath(key + u".value"_s);
    };
    // Written to disk before the defaults are dropped, so the next launch reads these values from
    // their files.
    Defaults::standard().synchronize();

    // The next launch, with the window shown.
    Defaults::setStandard(nullptr);
    // The lease is taken on the text artworks' value file before anything reads it in the new
    // launch.
    auto lease = std::make_unique<FileLease>(valueFile(GlobalVarManager::textToImageArtModels.key()),
                                             std::chrono::hours(1));
    // A non-zero error means the lease was not taken; strerror turns the error number into text
    // for the failure message.
    ASSERT_EQ(lease->error(), 0) << std::strerror(lease->error());
    BusyFiles::windowShown();
    home->setSelectedIndex(2);
    auto *collection = qobject_cast<MyCollectionViewController *>(
        qobject_cast<NavigationController *>(home->viewControllers().value(2))->topViewController());
    ASSERT_NE(collection, nullptr);
    // The lease must report that it was broken before the test starts a generation while the set
    // is busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lease->wasBroken(); }));
    home->setSelectedIndex(0);
    server.answer(200, onePicture);
    screen().promptInputView()->setText(u"a kite while the set is busy"_s);
    screen().generateTapped();
    const QDir results(FileManager::resultsDirectory());
    // The earlier picture and the new one are both on disk, even though the set's record cannot be
    // written yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.entryList({u"*.jpg"_s}, QDir::Files).size() == 2; }));
    AppSettings::shared().setEnableHaptics(false);
    // The haptics value gets its own file at once while the artworks' set is still busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(valueFile(u"enableHaptics"_s)); }));
    EXPECT_EQ(screen().presentedViewController(), nullptr) << "stored before the set was read";
    // The collection shows no artworks, yet its empty view stays hidden, so it claims neither that
    // there are artworks nor that there are none.
    EXPECT_TRUE(collection->storedArtModels().isEmpty());
    EXPECT_TRUE(collection->emptyView()->isHidden());

    // Dropping the lease frees the file, after which the waiting store finishes and the result
    // page shows.
    lease.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().presentedViewController() != nullptr; }, 30000));
    ASSERT_NE(qobject_cast<NavigationController *>(screen().presentedViewController()), nullptr)
        << shownAlert().toStdString();
    screen().dismiss(false);
    home->setSelectedIndex(2);
    // Three artworks: the two text ones and the image sample.
    ASSERT_TRUE(QTest::qWaitFor([&] { return collection->storedArtModels().size() == 3; }));
    EXPECT_TRUE(collection->emptyView()->isHidden());
    // Reads the defaults from disk again, so the checks below see what was written, not what is
    // held in memory.
    Defaults::setStandard(nullptr);
    const QList<TextToImageUserArtModel> stored = storedTextArtworks();
    ASSERT_EQ(stored.size(), 2);
    for (const TextToImageUserArtModel &artwork : stored) {
        EXPECT_TRUE(QFile::exists(pictureOf(artwork)))
            << artwork.request.textPrompts.first().text.toStdString();
    }
    EXPECT_TRUE(QFile::exists(earlierPicture));
    EXPECT_FALSE(AppSettings::shared().enableHaptics());
    // Puts haptics back on, so the setting does not leak into later tests.
    AppSettings::shared().setEnableHaptics(true);
    QDirIterator keptAside(AppConfiguration::dataDirectory(), {u"*.unreadable.*"_s},
                           QDir::AllEntries | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    // The message operand is only evaluated when the check fails, so next() is only called when a
    // set-aside file exists, and then it names that file.
    EXPECT_FALSE(keptAside.hasNext()) << keptAside.next().toStdString();
}

// The road's last step: what was made waits in the collection, newest first, and a delete
// on an artwork's page shows there at once.
TEST_F(GenerateTabRoad, MadePicturesWaitInTheCollectionNewestFirst)
{
    BackendProcess backend;
    ASSERT_TRUE(backend.isRunning()) << backend.log().toStdString();
    useBackend(backend.url());
    // The collection has been shown once, with nothing in it.
    home->setSelectedIndex(2);
    auto *collection = qobject_cast<MyCollectionViewController *>(
        qobject_cast<NavigationController *>(home->viewControllers().value(2))->topViewController());
    ASSERT_NE(collection, nullptr);
    // The collection is shown once while empty, and the test waits until its empty view is
    // visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !collection->emptyView()->isHidden(); }));
    home->setSelectedIndex(0);

    for (const QString &prompt : {u"a lighthouse at dusk"_s, u"a paper boat in the rain"_s}) {
        generate(prompt);
        ASSERT_NE(qobject_cast<NavigationController *>(screen().presentedViewController()), nullptr)
            << shownAlert().toStdString();
        screen().dismiss(false);
    }
    home->setSelectedIndex(2);
    const auto shownPrompts = [&] {
        QStringList prompts;
        for (qsizetype index = 0; index < collection->storedArtModels().size(); ++index) {
            prompts << collection->storedArtModels().titleAt(index);
        }
        return prompts;
    };
    // Titles are read in the collection's order, so the newer prompt must come first.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return shownPrompts() == QStringList{u"a paper boat in the rain"_s, u"a lighthouse at dusk"_s};
    })) << shownPrompts().join(u", "_s).toStdString();
    const auto cell = [&](int item) {
        return qobject_cast<MyCollectionViewCell *>(collection->myCollectionView()->cellForItem({0, item}));
    };
    // Both cells' covers must load, so both pictures can be found from the collection.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !cell(0)->videoCoverImageView()->image().isNull() &&
               !cell(1)->videoCoverImageView()->image().isNull();
    }));

    // The newest one's page, and its delete.
    collection->didSelectItem(*collection->myCollectionView(), {0, 0});
    auto *stack = qobject_cast<NavigationController *>(collection->presentedViewController());
    ASSERT_NE(stack, nullptr);
    auto *page =
        dynamic_cast<GenerationResultViewController<TextToImageUserArtModel> *>(stack->topViewController());
    ASSERT_NE(page, nullptr);
    const QString deletedPicture =
        page->viewModel().artModel().result.artifacts.first().fileURL().toLocalFile();
    // The delete alert is answered ahead of time with the localized delete button, so deleteResult
    // goes on without the test having to tap it.
    AlertController::answerNext(text("myCollection.delete"));
    page->deleteResult();

    // The delete closes the page, and the collection shows only the older artwork.
    EXPECT_EQ(collection->presentedViewController(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPrompts() == QStringList{u"a lighthouse at dusk"_s}; }));
    EXPECT_EQ(collection->myCollectionView()->numberOfItems(0), 1);
    EXPECT_EQ(storedTextArtworks().size(), 1);
    // The deleted artwork's picture file is gone from disk as well as from the stored set.
    EXPECT_FALSE(QFile::exists(deletedPicture));
}
