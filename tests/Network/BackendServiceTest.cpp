/*
 * Tests TextToImageService and ImageToImageService against a ScriptedServer: the JSON and headers
 * they post, how a reply body becomes a success or an APIError of a given kind and text, and how
 * transport failures, the deadline, the reply size limit and a vanished caller end. They also test
 * how the Device-ID header is found through the keychain and the stored defaults value, and when
 * analytics is told of it. The fixture points VESK_BACKEND_URL at the server and installs a
 * recording analytics service. run() waits for the single completion, then settles the worker pool
 * so that a late second completion would still be counted. Tests that steer the keychain install a
 * fake through keychain() first.
 */
#include "Localization/Localization.h"
#include "Network/BackendClient.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "PrintTo.h"
#include "ScriptedServer.h"
#include "fakes/InMemoryKeychain.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One artifact and the translated prompt "a harbour", both of which the success cases check.
const QByteArray successBody =
    R"({"artifacts":[{"base64":"AAAA","seed":42,"finishReason":"SUCCESS"}],"translatedPrompt":"a harbour"})";

// For example, (400, "invalid_prompts") gives
// {"responseText":{"id":"e1","message":"no","name":"invalid_prompts"},"statusCode":400}. Without
// the id, the body no longer reads as an error record.
QByteArray errorBody(int statusCode, const char *name, bool withId = true)
{
    return QByteArray(R"({"responseText":{)") + (withId ? R"("id":"e1",)" : "") +
           R"("message":"no","name":")" + name + R"("},"statusCode":)" + QByteArray::number(statusCode) + "}";
}

QString genericText()
{
    // Expected texts come from the same localization lookup, so the checks do not depend on the
    // wording.
    return localizedString(QStringLiteral("request.error.somethingWentWrong"));
}

QString rejectedPromptText()
{
    return localizedString(QStringLiteral("request.error.invalidPrompt"));
}

TextToImageRequest textRequest()
{
    // No style preset is set, so the posted JSON must leave style_preset out.
    TextToImageRequest request;
    request.textPrompts = {Prompt{QStringLiteral("a red kite"), 1.0}};
    request.width = 768;
    request.height = 1344;
    request.samples = 1;
    return request;
}

ImageToImageRequest imageRequest()
{
    ImageToImageRequest request;
    request.textPrompts = {Prompt{QStringLiteral("a red kite"), 1.0}};
    request.initImage = QByteArray("AAAA");
    request.imageStrength = 0.4;
    request.width = 1024;
    request.height = 1024;
    request.samples = 1;
    request.stylePreset = QStringLiteral("anime");
    return request;
}

// A keychain as a slow or locked keyring is: a read on a worker answers only once the
// test lets it. A read on the GUI thread answers at once, so that the test fails rather
// than hangs.
class SlowKeychain : public Keychain
{
public:
    // On the GUI thread the read is noted and answered at once. On any other thread it blocks on
    // the semaphore until letAnswer releases it. answered is set in both paths.
    Reading read(const QString &) override
    {
        if (QThread::currentThread() == qApp->thread()) {
            readOnGuiThread = true;
        } else {
            reading = true;
            m_answer.acquire();
        }
        answered = true;
        return {Answer::done, QStringLiteral("SLOW-KEYCHAIN-ID")};
    }
    Answer write(const QString &, const QString &) override { return Answer::done; }

    // Lets every read waiting now or later answer.
    void letAnswer() { m_answer.release(1000); }

    // The flags are atomic because the read sets them on a worker while the test polls them on the
    // GUI thread.
    std::atomic<bool> reading = false;
    std::atomic<bool> answered = false;
    std::atomic<bool> readOnGuiThread = false;

private:
    QSemaphore m_answer;
};

// Points the app at a scripted server for one test and collects what the services answer.
class BackendService : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
        analytics = RecordingAnalyticsService::install();
    }
    void TearDown() override
    {
        qunsetenv("VESK_BACKEND_URL");
        // The deadline lives on the shared client, so a shortened one would otherwise carry into
        // later tests.
        BackendClient::shared().setDeadline(BackendClient::defaultDeadlineMilliseconds);
    }

    InMemoryKeychain &keychain()
    {
        // The shared KeychainHelper takes ownership of the fake. The test keeps only a reference,
        // to steer it and inspect it.
        auto fake = std::make_unique<InMemoryKeychain>();
        InMemoryKeychain &reference = *fake;
        KeychainHelper::shared().setKeychain(std::move(fake));
        return reference;
    }

    Result<TextToImageServiceResponse> generate(const TextToImageRequest &request)
    {
        return run<TextToImageService, Result<TextToImageServiceResponse>>(request);
    }
    Result<ImageToImageServiceResponse> generate(const ImageToImageRequest &request)
    {
        return run<ImageToImageService, Result<ImageToImageServiceResponse>>(request);
    }

    // Runs one request to its end and checks that its completion ran once, on the GUI thread.
    template <typename Service, typename Answer, typename Request>
    Answer run(const Request &request)
    {
        struct Completions
        {
            std::optional<Answer> result;
            int calls = 0;
            bool onGuiThread = false;
        };
        // Shared with the completion, which may still come once a failed wait has given up.
        const auto told = std::make_shared<Completions>();
        // There is no caller object, and the fixture's ready hook runs as the request goes out.
        Service().generate(request, nullptr, ready, [told](const Answer &answer) {
            told->result.emplace(answer);
            ++told->calls;
            told->onGuiThread = QThread::currentThread() == qApp->thread();
        });
        // On a time-out the expectation fails but the test carries on. The result then falls back
        // below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return told->calls > 0; }, 10000));
        // Settling before counting lets a second completion, if one were queued, arrive and show
        // up as calls == 2.
        settle();
        EXPECT_EQ(told->calls, 1);
        EXPECT_TRUE(told->onGuiThread);
        // No test here expects invalidData from the services, so a missing answer shows up as that
        // kind in the caller's checks.
        return told->result.value_or(Answer(APIError::invalidData()));
    }

    // Lets every reply still being read on a worker reach the GUI thread.
    static void settle()
    {
        // The pool must finish first, so that what it has posted is waiting when the events are
        // processed.
        workerPool()->waitForDone();
        QCoreApplication::processEvents();
    }

    ScriptedServer server;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    // Runs as each request of generate() goes out.
    std::function<void()> ready;
};

} // namespace

// Bodies are compared as parsed JSON, so key order does not matter. The null and newline checks
// require absent fields to be left out and the JSON to be compact. The four common headers are
// collected in the order they were sent, so their order is checked as well.
TEST_F(BackendService, PostsSnakeCaseJsonWithTheCommonHeadersInOrder)
{
    server.answer(200, successBody);
    EXPECT_TRUE(generate(textRequest()));
    EXPECT_TRUE(generate(imageRequest()));

    ASSERT_EQ(server.requests().size(), 2);
    const struct
    {
        QByteArray path;
        QByteArray body;
    } expected[] = {
        {"/app/text-to-image",
         R"({"text_prompts":[{"text":"a red kite","weight":1}],"height":1344,"width":768,"samples":1})"},
        {"/app/image-to-image",
         R"({"text_prompts":[{"text":"a red kite","weight":1}],"height":1024,"width":1024,"samples":1,)"
         R"("style_preset":"anime","init_image":"AAAA","image_strength":0.4})"},
    };
    for (int i = 0; i < 2; ++i) {
        const ScriptedServer::Request &request = server.requests().at(i);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, expected[i].path);
        EXPECT_EQ(QJsonDocument::fromJson(request.body), QJsonDocument::fromJson(expected[i].body));
        EXPECT_FALSE(request.body.contains("null"));
        EXPECT_FALSE(request.body.contains('\n'));
        QList<QByteArray> common;
        for (const auto &[name, value] : request.headers) {
            if (name == "Content-Type" || name == "platform" || name == "version" || name == "language") {
                common << name + ": " + value;
            }
        }
        EXPECT_EQ(common,
                  (QList<QByteArray>{"Content-Type: application/json", "platform: iOS",
                                     "version: " + QSysInfo::productVersion().toUtf8(), "language: en-US"}));
        // No Device-ID header goes out in this test.
        EXPECT_FALSE(request.hasHeader("Device-ID"));
    }
}

// The HTTP status is ignored: a success body under 500 succeeds, and an error record under 200
// fails. The text shown depends on the record's own statusCode and name. With 400 and
// invalid_prompts, or with 403 or 10001 under any name, the invalid-prompt text is shown. Every
// other record, such as 429 with invalid_prompts, gets the generic text. A body with both reply
// and record keys is taken as the error.
TEST_F(BackendService, JudgesTheReplyByItsBodyAlone)
{
    using Kind = APIError::Kind;
    const struct
    {
        const char *what;
        int status;
        QByteArray body;
        std::optional<Kind> failure; // none: a success
        QString message;
    } cases[] = {
        {"success body under status 500", 500, successBody, std::nullopt, {}},
        {"error record under status 200", 200, errorBody(400, "invalid_prompts"), Kind::stabilityError,
         rejectedPromptText()},
        {"keys of both records", 200,
         R"({"artifacts":[],"responseText":{"id":"e","message":"m","name":"x"},"statusCode":429})",
         Kind::stabilityError, genericText()},
        {"error record without id, not a reply either", 400, errorBody(400, "invalid_prompts", false),
         Kind::customError, genericText()},
        {"empty body", 200, "", Kind::customError, genericText()},
        {"not JSON", 200, "<html>busy</html>", Kind::customError, genericText()},
        {"400 with another name", 400, errorBody(400, "invalid_samples"), Kind::stabilityError,
         genericText()},
        {"403", 403, errorBody(403, "anything"), Kind::stabilityError, rejectedPromptText()},
        {"10001", 400, errorBody(10001, "anything"), Kind::stabilityError, rejectedPromptText()},
        {"429", 429, errorBody(429, "invalid_prompts"), Kind::stabilityError, genericText()},
        {"401", 401, errorBody(401, "unauthorized"), Kind::stabilityError, genericText()},
        {"500", 500, errorBody(500, "server_error"), Kind::stabilityError, genericText()},
    };
    for (const auto &c : cases) {
        server.answer(c.status, c.body);
        const auto result = generate(textRequest());
        // A case with no failure kind must succeed, and every other case must fail.
        ASSERT_EQ(bool(result), !c.failure) << c.what;
        if (!c.failure) {
            EXPECT_EQ(result.value().artifacts.size(), 1) << c.what;
            EXPECT_EQ(result.value().translatedPrompt, std::optional<QString>(QStringLiteral("a harbour")));
            continue;
        }
        EXPECT_EQ(result.reason().kind(), *c.failure) << c.what;
        EXPECT_EQ(result.reason().message(), c.message) << c.what;
    }
}

TEST_F(BackendService, ATransportFailureEndsInTheGenericError)
{
    server.setBehaviour(ScriptedServer::Behaviour::dropConnection);
    const auto dropped = generate(imageRequest());
    EXPECT_EQ(dropped.reason(), APIError::customError(genericText()));
    // Qt would send a POST again on its own after a dropped connection: one call, one request.
    EXPECT_EQ(server.requests().size(), 1);

    // Port 1 on the loopback address is used as a port that refuses connections.
    qputenv("VESK_BACKEND_URL", "http://127.0.0.1:1");
    const auto refused = generate(textRequest());
    EXPECT_EQ(refused.reason(), APIError::customError(genericText()));
}

// A body that still reads as a reply is no reply when its transfer ended early.
TEST_F(BackendService, ABodyShorterThanItsAnnouncedLengthIsNoReply)
{
    // The announced length is 100 bytes more than is sent. Even an error record that would
    // otherwise give a stability error must end in the generic custom error.
    server.answerClaimingLength(200, successBody, successBody.size() + 100);
    EXPECT_EQ(generate(textRequest()).reason(), APIError::customError(genericText()));
    server.answerClaimingLength(400, errorBody(400, "invalid_prompts"), 4096);
    EXPECT_EQ(generate(imageRequest()).reason(), APIError::customError(genericText()));
}

TEST_F(BackendService, AServerThatNeverAnswersEndsAtTheDeadline)
{
    server.setBehaviour(ScriptedServer::Behaviour::neverAnswer);
    // This is 300 milliseconds. TearDown puts the default back.
    BackendClient::shared().setDeadline(300);
    const auto result = generate(textRequest());
    EXPECT_EQ(result.reason(), APIError::customError(genericText()));
}

TEST_F(BackendService, StopsReadingAReplyLargerThanTheLimit)
{
    // Only the announced length is over the limit; the body sent is the small success body.
    server.answerClaimingLength(200, successBody, BackendClient::maximumReplySize + 1);
    const auto result = generate(textRequest());
    EXPECT_EQ(result.reason(), APIError::customError(genericText()));
}

// Infinity and NaN cannot be written as JSON numbers. Both calls fail with the generic error, and
// nothing reaches the server.
TEST_F(BackendService, DoesNotSendARequestWhoseNumbersJsonCannotHold)
{
    server.answer(200, successBody);
    TextToImageRequest request = textRequest();
    request.textPrompts.first().weight = std::numeric_limits<double>::infinity();
    const auto result = generate(request);
    EXPECT_EQ(result.reason(), APIError::customError(genericText()));

    ImageToImageRequest image = imageRequest();
    image.imageStrength = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(generate(image).reason(), APIError::customError(genericText()));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(BackendService, DropsTheResultWhenTheCallerIsGone)
{
    server.answer(200, successBody);
    // The count is shared with the completion so that the completion never refers to a local that
    // has gone.
    const auto calls = std::make_shared<int>(0);
    auto caller = std::make_unique<QObject>();
    TextToImageService().generate(textRequest(), caller.get(), {}, [calls](const auto &) { ++*calls; });
    // The caller is destroyed before the reply can come back, so its completion must never run.
    caller.reset();
    // Requests are written on workers and may go out in either order: the second goes once
    // the first has been answered, and once its own answer is in, the first's is too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 10000));
    EXPECT_TRUE(generate(textRequest()));
    EXPECT_EQ(server.requests().size(), 2);
    // The second call has completed, so the first one's answer has arrived too. Zero calls
    // therefore shows that it was dropped.
    EXPECT_EQ(*calls, 0);
}

// The defaults value is sent on both presses, but it is written to the keychain and told to
// analytics only once.
TEST_F(BackendService, CopiesTheDeviceIdentifierToTheKeychainOnce)
{
    server.answer(200, successBody);
    InMemoryKeychain &store = keychain();
    GlobalVarManager::deviceID.setWrappedValue(QStringLiteral("DEFAULTS-ID"));

    EXPECT_TRUE(generate(textRequest()));
    EXPECT_TRUE(generate(textRequest()));

    EXPECT_EQ(server.requests().at(0).header("Device-ID"), "DEFAULTS-ID");
    EXPECT_EQ(server.requests().at(1).header("Device-ID"), "DEFAULTS-ID");
    EXPECT_EQ(store.item(KeychainHelper::deviceIDKey), QStringLiteral("DEFAULTS-ID"));
    EXPECT_EQ(store.writes(), 1);
    EXPECT_EQ(analytics->identifiedDeviceIds, (QList<std::optional<QString>>{QStringLiteral("DEFAULTS-ID")}));
}

// Each case lists the Device-ID sent on each press, what analytics was told, and how many keychain
// reads and writes there were; writes count failed attempts too. For example, when writes keep
// failing, each press reads an empty keychain, sends the defaults value, tries the write once and
// tells analytics, which gives two writes and nothing kept. When the keychain never answers, three
// presses make one read between them.
TEST_F(BackendService, EveryRequestAsksTheKeychainForTheDeviceIdentifierElseCopiesTheDefaultsOne)
{
    // What the keychain does with each call: answers; says no at once to reads, writes or
    // both; or never answers, each call ending at once as the caller's time-out would end it.
    enum class Behaviour
    {
        answers,
        refusesWrites,
        refusesAll,
        neverAnswers
    };
    const QString keychainId = QStringLiteral("KEYCHAIN-ID");
    const QString defaultsId = QStringLiteral("DEFAULTS-ID");
    const QString laterId = QStringLiteral("LATER-ID");
    const struct
    {
        const char *what;
        Behaviour keychain;
        std::optional<QString> keychainValue;
        std::optional<QString> defaultsValue;
        // Done to the keychain between the first press and the second.
        std::function<void(InMemoryKeychain &)> afterFirstPress;
        QList<QByteArray> sent; // one per text-to-image press; empty: no Device-ID header
        QList<std::optional<QString>> identified;
        int reads;
        int writes;
        std::optional<QString> keptInKeychain;
    } cases[] = {
        {"keychain empty, defaults value present",
         Behaviour::answers,
         std::nullopt,
         defaultsId,
         {},
         {"DEFAULTS-ID", "DEFAULTS-ID"},
         {defaultsId},
         2,
         1,
         defaultsId},
        {"keychain holding a value",
         Behaviour::answers,
         keychainId,
         std::nullopt,
         {},
         {"KEYCHAIN-ID", "KEYCHAIN-ID"},
         {},
         2,
         0,
         keychainId},
        {"keychain and defaults differ",
         Behaviour::answers,
         keychainId,
         defaultsId,
         {},
         {"KEYCHAIN-ID", "KEYCHAIN-ID"},
         {},
         2,
         0,
         keychainId},
        {"write keeps failing at once",
         Behaviour::refusesWrites,
         std::nullopt,
         defaultsId,
         {},
         {"DEFAULTS-ID", "DEFAULTS-ID"},
         {defaultsId, defaultsId},
         2,
         2,
         std::nullopt},
        {"keychain says no once, then answers",
         Behaviour::refusesAll,
         keychainId,
         defaultsId,
         [](InMemoryKeychain &store) {
             store.setFailReads(false);
             store.setFailWrites(false);
         },
         {"DEFAULTS-ID", "KEYCHAIN-ID"},
         {defaultsId},
         2,
         1,
         keychainId},
        {"keychain never answers",
         Behaviour::neverAnswers,
         keychainId,
         defaultsId,
         {},
         {"DEFAULTS-ID", "DEFAULTS-ID", "DEFAULTS-ID"},
         {defaultsId, defaultsId, defaultsId},
         1,
         0,
         keychainId},
        {"a value appears in the keychain during the run",
         Behaviour::answers,
         std::nullopt,
         std::nullopt,
         [&laterId](InMemoryKeychain &store) { store.setItem(KeychainHelper::deviceIDKey, laterId); },
         {"", "LATER-ID"},
         {},
         2,
         0,
         laterId},
        {"no identifier anywhere",
         Behaviour::answers,
         std::nullopt,
         std::nullopt,
         {},
         {"", ""},
         {},
         2,
         0,
         std::nullopt},
    };
    // One server, analytics service and request log serve every case, which is why the per-case
    // counts below are taken relative to earlier cases.
    for (const auto &c : cases) {
        InMemoryKeychain &store = keychain();
        store.setFailReads(c.keychain == Behaviour::refusesAll);
        store.setFailWrites(c.keychain == Behaviour::refusesWrites || c.keychain == Behaviour::refusesAll);
        // A hang that is released at once ends the call without an answer, as the caller's
        // time-out would.
        if (c.keychain == Behaviour::neverAnswers) {
            store.hang();
            store.release();
        }
        if (c.keychainValue) {
            store.setItem(KeychainHelper::deviceIDKey, *c.keychainValue);
        }
        // nullopt clears the stored defaults value.
        GlobalVarManager::deviceID.setWrappedValue(c.defaultsValue);
        analytics->identifiedDeviceIds.clear();
        server.answer(200, successBody);
        const qsizetype before = server.requests().size();
        // What analytics has been told of the identifier when each request goes out: by then,
        // all that its request tells it, so that the request's events carry that identifier.
        QList<QList<std::optional<QString>>> identifiedWhenSent;
        // ready captures this iteration's list by reference, so it must be cleared below before
        // that list goes out of scope.
        ready = [&] { identifiedWhenSent.append(analytics->identifiedDeviceIds); };

        for (qsizetype press = 0; press < c.sent.size(); ++press) {
            EXPECT_TRUE(generate(textRequest())) << c.what;
            // What analytics knew when the request went out must equal what it knows once the
            // answer is in: nothing is told after sending.
            EXPECT_EQ(identifiedWhenSent.value(press), analytics->identifiedDeviceIds)
                << c.what << ", press " << press + 1;
            // Only the first gap between presses is used, which is how a change during the run is
            // simulated.
            if (press == 0 && c.afterFirstPress) {
                c.afterFirstPress(store);
            }
        }
        ready = {};

        ASSERT_EQ(server.requests().size() - before, c.sent.size()) << c.what;
        for (qsizetype press = 0; press < c.sent.size(); ++press) {
            const ScriptedServer::Request &request = server.requests().at(before + press);
            EXPECT_EQ(request.header("Device-ID"), c.sent.at(press)) << c.what << ", press " << press + 1;
            // header() gives an empty value both for a missing header and for an empty one.
            // hasHeader tells them apart, and an empty expected value means no header.
            EXPECT_EQ(request.hasHeader("Device-ID"), !c.sent.at(press).isEmpty())
                << c.what << ", press " << press + 1;
        }
        EXPECT_EQ(analytics->identifiedDeviceIds, c.identified) << c.what;
        EXPECT_EQ(store.reads(), c.reads) << c.what;
        EXPECT_EQ(store.writes(), c.writes) << c.what;
        EXPECT_EQ(store.item(KeychainHelper::deviceIDKey), c.keptInKeychain) << c.what;
    }
}

// Three presses while the keychain hangs must share one keychain call, and that wait must not take
// the single thread of the picture pool. Nothing is answered until the call ends.
TEST_F(BackendService, PressesWhileTheKeychainHangsWaitForItsOneCallAndLeaveThePicturePoolFree)
{
    server.answer(200, successBody);
    InMemoryKeychain &store = keychain();
    GlobalVarManager::deviceID.setWrappedValue(QStringLiteral("DEFAULTS-ID"));
    store.hang();
    // Whatever happens below, no worker is left waiting after the test.
    const auto release = qScopeGuard([&store] { store.release(); });
    // One thread in the pool that decodes pictures: a wait parked there would stop every decoding.
    QThreadPool &pictures = *workerPool();
    // The pool's thread count is restored however the test ends.
    const auto restore = qScopeGuard(
        [&pictures, threads = pictures.maxThreadCount()] { pictures.setMaxThreadCount(threads); });
    pictures.setMaxThreadCount(1);

    QObject caller;
    const auto answered = std::make_shared<int>(0);
    for (int press = 0; press < 3; ++press) {
        TextToImageService().generate(textRequest(), &caller, {}, [answered](const auto &) { ++*answered; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.hangingCalls() == 1; }, 10000));
    // This task can finish only if the pool's one thread is not held by the keychain wait.
    const QFuture<QThread *> decoding = QtConcurrent::run(&pictures, [] { return QThread::currentThread(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return decoding.isFinished(); }, 10000));
    EXPECT_EQ(*answered, 0);

    // The time-out ends the wait; from then on a call would hang again, for good.
    store.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.hangingCalls() == 0; }, 10000));
    // From here on any new keychain call would hang for good. The three answers arriving therefore
    // shows that the presses reuse the first call's outcome.
    store.hang();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *answered == 3; }, 10000));

    // The keychain never answered, so the defaults value is sent and told three times but never
    // written.
    EXPECT_EQ(store.reads(), 1);
    EXPECT_EQ(store.writes(), 0);
    ASSERT_EQ(server.requests().size(), 3);
    for (const auto &request : server.requests()) {
        EXPECT_EQ(request.header("Device-ID"), "DEFAULTS-ID");
    }
    EXPECT_EQ(analytics->identifiedDeviceIds,
              QList<std::optional<QString>>(3, QStringLiteral("DEFAULTS-ID")));
}

TEST_F(BackendService, ImageToImageCopiesTheIdentifierWithoutTellingAnalytics)
{
    server.answer(200, successBody);
    InMemoryKeychain &store = keychain();
    GlobalVarManager::deviceID.setWrappedValue(QStringLiteral("DEFAULTS-ID"));

    // Unlike text-to-image, this request leaves analytics untouched while still copying the
    // identifier.
    EXPECT_TRUE(generate(imageRequest()));

    EXPECT_EQ(server.requests().at(0).header("Device-ID"), "DEFAULTS-ID");
    EXPECT_EQ(store.item(KeychainHelper::deviceIDKey), QStringLiteral("DEFAULTS-ID"));
    EXPECT_TRUE(analytics->identifiedDeviceIds.isEmpty());
}

TEST_F(BackendService, AKeychainThatAnswersAfterASecondNeverHoldsUpTheGuiThread)
{
    server.answer(200, successBody);
    auto slow = std::make_unique<SlowKeychain>();
    SlowKeychain &store = *slow;
    KeychainHelper::shared().setKeychain(std::move(slow));
    QObject caller;
    // Whatever happens below, the worker is not left waiting after the test.
    const std::unique_ptr<SlowKeychain, void (*)(SlowKeychain *)> release(
        &store, [](SlowKeychain *k) { k->letAnswer(); });
    std::optional<Result<TextToImageServiceResponse>> result;
    bool onGuiThread = false;

    TextToImageService().generate(textRequest(), &caller, {}, [&](const auto &answer) {
        result.emplace(answer);
        onGuiThread = QThread::currentThread() == qApp->thread();
    });
    // generate returns without having read the keychain.
    EXPECT_FALSE(store.answered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.reading || store.readOnGuiThread; }, 10000));
    EXPECT_FALSE(store.readOnGuiThread);

    // The event loop goes on while the keychain is still being read.
    bool timerFired = false;
    // A zero-delay timer fires only if the event loop keeps running.
    QTimer::singleShot(0, &caller, [&] { timerFired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired; }, 10000));
    EXPECT_FALSE(store.answered);
    // No request goes out before the identifier has been read.
    EXPECT_TRUE(server.requests().isEmpty());

    // The read is let through after one second, and the answer must then arrive on the GUI thread
    // carrying the slow keychain's identifier.
    QTimer::singleShot(1000, &caller, [&] { store.letAnswer(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_TRUE(onGuiThread);
    EXPECT_TRUE(*result);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().at(0).header("Device-ID"), "SLOW-KEYCHAIN-ID");
}
