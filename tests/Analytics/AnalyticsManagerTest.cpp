/*
 * Checks how the shared AnalyticsManager routes events and user data. Events reach a recording
 * analytics client only after configure has added a remote service. Each configure adds one more
 * remote service and configures every service already registered. Events go only to services whose
 * supported set holds them, while identity and user properties go to every service. Remote sending
 * runs on worker threads, so tests that read the client first wait for the worker pool.
 */
#include "Analytics/AnalyticsManager.h"

#include "Platform/Foundation/RunOnWorker.h"
#include "PrintTo.h"
#include "fakes/RecordingAnalyticsClient.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QThreadPool>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Makes a fresh recording client the shared one that remote services send through, and returns it
// so a test can read what was sent.
std::shared_ptr<RecordingAnalyticsClient> installClient()
{
    auto client = std::make_shared<RecordingAnalyticsClient>();
    AnalyticsClient::setShared(client);
    return client;
}

} // namespace

TEST(AnalyticsManager, EventsLoggedBeforeConfigureAreLost)
{
    const auto client = installClient();
    AnalyticsManager &manager = AnalyticsManager::shared();

    // No remote service exists yet when this is logged, so the client never receives it and only
    // the later tutorial event arrives.
    manager.logEvent(Event::getStartedPageOpened);
    manager.configure();
    manager.logEvent(Event::tutorialStepOneOpened);
    // Remote services send from worker threads; without this wait the client's list could still be
    // empty when it is read.
    workerPool()->waitForDone();

    const QList<RecordingAnalyticsClient::LoggedEvent> events = client->events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at(0).eventType, u"Tutorial Step 1 Page Opened"_s);
    EXPECT_EQ(events.at(0).properties, std::nullopt) << "an event without parameters carries no properties";
}

TEST(AnalyticsManager, EachConfigureRegistersOneMoreRemoteServiceAndStartsEveryService)
{
    const auto client = installClient();
    const auto earlier = RecordingAnalyticsService::install();
    AnalyticsManager &manager = AnalyticsManager::shared();

    manager.configure();
    // The test expects two services here: the recording service and the one remote service this
    // configure added. The second configure makes three.
    EXPECT_EQ(manager.services().size(), 2u);
    EXPECT_EQ(earlier->configureCalls, 1);

    manager.configure();
    EXPECT_EQ(manager.services().size(), 3u);
    EXPECT_EQ(earlier->configureCalls, 2);

    manager.logEvent(Event::generationPageOpened);
    workerPool()->waitForDone();
    // Both remote services send through the same shared client, so a single logEvent yields two
    // identical event types.
    EXPECT_EQ(client->eventTypes(), QStringList(2, u"Generation Page Opened"_s))
        << "each of the two remote services sends the event once";
}

TEST(AnalyticsManager, HandsEachEventOnlyToTheServicesThatSupportIt)
{
    const auto everything = RecordingAnalyticsService::install();
    const auto stylesOnly = RecordingAnalyticsService::install();
    stylesOnly->supported = {Event::styleSelected};
    const auto nothing = RecordingAnalyticsService::install();
    nothing->supported = {};

    const AnalyticsParameters style{{u"Style"_s, u"anime"_s}};
    AnalyticsManager::shared().logEvent(Event::styleSelected, style);
    AnalyticsManager::shared().logEvent(Event::canvasSizeSelected, AnalyticsParameters{});
    AnalyticsManager::shared().logEvent(Event::moreClicked);

    // Read without waiting on the worker pool, so recording services must receive events during
    // the logEvent call itself.
    EXPECT_EQ(everything->events(),
              (QList<Event>{Event::styleSelected, Event::canvasSizeSelected, Event::moreClicked}));
    EXPECT_EQ(stylesOnly->events(), QList<Event>{Event::styleSelected});
    EXPECT_TRUE(nothing->logged.isEmpty());

    ASSERT_EQ(everything->logged.size(), 3);
    EXPECT_EQ(everything->logged.at(0).parameters, style);
    EXPECT_EQ(everything->logged.at(1).parameters, AnalyticsParameters{}) << "empty parameters stay empty";
    EXPECT_EQ(everything->logged.at(2).parameters, std::nullopt) << "no parameters stay none";
}

TEST(AnalyticsManager, UserPropertiesReachEveryServiceWhateverEventsItSupports)
{
    const auto everything = RecordingAnalyticsService::install();
    const auto nothing = RecordingAnalyticsService::install();
    nothing->supported = {};

    AnalyticsManager::shared().identify(u"6F1C2B3A-0000-4000-8000-00000000ABCD"_s);
    AnalyticsManager::shared().setUserProperty(u"Plan"_s, AnalyticsValue(u"Free"_s));

    for (const auto &service : {everything, nothing}) {
        EXPECT_EQ(service->identifiedDeviceIds,
                  QList<std::optional<QString>>{u"6F1C2B3A-0000-4000-8000-00000000ABCD"_s});
        ASSERT_EQ(service->userProperties.size(), 1);
        EXPECT_EQ(service->userProperties.at(0).first, u"Plan"_s);
        EXPECT_EQ(service->userProperties.at(0).second, AnalyticsValue(u"Free"_s));
    }
}
