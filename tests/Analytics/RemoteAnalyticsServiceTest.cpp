/*
 * Checks what RemoteAnalyticsService sends through a recording analytics client. Configure turns
 * on session tracking, initializes with the API key and identifies the device using the identifier
 * read from the keychain on a worker thread. Events go out from a background thread under their
 * display names, with their parameters turned into JSON. Identify and user properties are sent at
 * once on the caller's thread. Tests that rely on worker threads wait for the worker pool before
 * reading the client.
 */
#include "Analytics/RemoteAnalyticsService.h"

#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "PrintTo.h"
#include "fakes/InMemoryKeychain.h"
#include "fakes/RecordingAnalyticsClient.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RemoteAnalyticsService, ConfigureStartsTheClientAndSendsTheDeviceIdentifierReadOffTheCallersThread)
{
    // Only the key's form is checked, 32 lowercase hex digits, so the test does not depend on its
    // value.
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(RemoteAnalyticsService::apiKey).hasMatch())
        << RemoteAnalyticsService::apiKey.toStdString();

    const struct
    {
        const char *situation;
        std::optional<QString> storedDeviceId;
        bool readFails;
        QString sentDeviceId;
    } cases[] = {
        {"identifier stored", u"0C4A7E52-3D1B-4F6A-9E2D-7B8C1A5F3E90"_s, false,
         u"0C4A7E52-3D1B-4F6A-9E2D-7B8C1A5F3E90"_s},
        {"keychain empty", std::nullopt, false, u"Undefined"_s},
        {"keychain unreadable", u"0C4A7E52-3D1B-4F6A-9E2D-7B8C1A5F3E90"_s, true, u"Undefined"_s},
    };
    for (const auto &c : cases) {
        auto keychain = std::make_unique<InMemoryKeychain>();
        if (c.storedDeviceId) {
            keychain->setItem(KeychainHelper::deviceIDKey, *c.storedDeviceId);
        }
        // A failing read counts like a missing item: the stored identifier is ignored and
        // “Undefined” is sent.
        keychain->setFailReads(c.readFails);
        // Taken as a reference before ownership moves to KeychainHelper, so the test can still ask
        // which thread last read the keychain.
        const InMemoryKeychain &store = *keychain;
        KeychainHelper::shared().setKeychain(std::move(keychain));
        const auto client = std::make_shared<RecordingAnalyticsClient>();

        RemoteAnalyticsService(client).configure();
        workerPool()->waitForDone();
        // The keychain read must run on a worker thread, not on the thread that called configure.
        EXPECT_NE(store.lastReader(), QThread::currentThread()) << c.situation;

        // Order matters: session tracking, then initialize with the key, then identify with a JSON
        // object whose DID is either the identifier or “Undefined”.
        EXPECT_EQ(client->calls(), (QStringList{
                                       u"trackSessionEvents on"_s,
                                       u"initialize "_s + RemoteAnalyticsService::apiKey,
                                       uR"(identify {"DID":")"_s + c.sentDeviceId + u"\"}"_s,
                                   }))
            << c.situation;
    }
}

TEST(RemoteAnalyticsService, EventsReachTheClientFromABackgroundThreadWithTheirPropertiesAsJson)
{
    const QUuid id(u"{6f1c2b3a-9d4e-4f5a-8b6c-7d8e9f0a1b2c}"_s);
    // 14:07:09.250 at UTC+2 is 12:07:09.250 in UTC, which is what the JSON must carry, with
    // milliseconds and a Z suffix.
    const QDateTime inBerlin(QDate(2024, 3, 5), QTime(14, 7, 9, 250), Qt::OffsetFromUTC, 2 * 3600);
    const struct
    {
        const char *situation;
        std::optional<AnalyticsParameters> parameters;
        // nullopt and an empty object differ: no parameters give no properties, while empty
        // parameters give {}.
        std::optional<QJsonObject> properties;
    } cases[] = {
        {"no parameters", std::nullopt, std::nullopt},
        {"empty parameters", AnalyticsParameters{}, QJsonObject{}},
        {"text", AnalyticsParameters{{u"Style"_s, u"No Style"_s}}, QJsonObject{{u"Style"_s, u"No Style"_s}}},
        {"texts", AnalyticsParameters{{u"Prompts"_s, QStringList{u"fog"_s, u"neon"_s}}},
         QJsonObject{{u"Prompts"_s, QJsonArray{u"fog"_s, u"neon"_s}}}},
        {"number", AnalyticsParameters{{u"Status Code"_s, qint64(429)}},
         QJsonObject{{u"Status Code"_s, 429}}},
        {"identifier", AnalyticsParameters{{u"Id"_s, id}},
         QJsonObject{{u"Id"_s, u"6F1C2B3A-9D4E-4F5A-8B6C-7D8E9F0A1B2C"_s}}},
        {"date", AnalyticsParameters{{u"Last Request Date"_s, inBerlin}},
         QJsonObject{{u"Last Request Date"_s, u"2024-03-05T12:07:09.250Z"_s}}},
    };
    for (const auto &c : cases) {
        const auto client = std::make_shared<RecordingAnalyticsClient>();

        RemoteAnalyticsService(client).logEvent(Event::requestSent, c.parameters);
        workerPool()->waitForDone();

        const QList<RecordingAnalyticsClient::LoggedEvent> events = client->events();
        ASSERT_EQ(events.size(), 1) << c.situation;
        EXPECT_EQ(events.at(0).eventType, u"Request Sent"_s) << c.situation;
        EXPECT_EQ(events.at(0).properties, c.properties) << c.situation;
        // Each event here must be sent from a thread other than the test's.
        EXPECT_NE(events.at(0).thread, QThread::currentThread()) << c.situation;
    }
}

TEST(RemoteAnalyticsService, EveryEventIsSentUnderItsDisplayName)
{
    const auto client = std::make_shared<RecordingAnalyticsClient>();
    RemoteAnalyticsService service(client);
    QStringList expected;
    for (const Event event : Event::allEvents()) {
        service.logEvent(event);
        expected.append(event.displayName());
    }
    workerPool()->waitForDone();

    // The events arrive in no fixed order.
    QStringList sent = client->eventTypes();
    // Workers may send in any order, so both lists are sorted before comparing; duplicates would
    // still be counted.
    sent.sort();
    expected.sort();
    EXPECT_EQ(sent, expected);
}

TEST(RemoteAnalyticsService, UserPropertiesGoToTheClientAtOnce)
{
    const auto client = std::make_shared<RecordingAnalyticsClient>();
    RemoteAnalyticsService service(client);

    service.identify(u"0C4A7E52-3D1B-4F6A-9E2D-7B8C1A5F3E90"_s);
    service.identify(std::nullopt);
    service.setUserProperty(u"Plan"_s, AnalyticsValue(u"Free"_s));
    // A property with no value is sent as JSON null, and both property calls go out as identify
    // calls with a one-key object.
    service.setUserProperty(u"Plan"_s, std::nullopt);

    // There is no wait on the worker pool here, so all four calls must already be recorded when
    // the setters return.
    EXPECT_EQ(client->calls(), (QStringList{
                                   uR"(identify {"DID":"0C4A7E52-3D1B-4F6A-9E2D-7B8C1A5F3E90"})"_s,
                                   uR"(identify {"DID":"Undefined"})"_s,
                                   uR"(identify {"Plan":"Free"})"_s,
                                   uR"(identify {"Plan":null})"_s,
                               }));
}
