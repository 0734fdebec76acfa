/*
 * Tests the shared app settings: the values a fresh install reads, that each flag is stored in the
 * standard defaults as a plain boolean and read back in a new run, and the order in which a change
 * is announced, stored and published.
 */
#include "Persistence/AppSettings.h"

#include "Platform/Foundation/Defaults.h"
#include "PrintTo.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The defaults as the next run of the app finds them, once this run's writes are done.
void startANewRun()
{
    Defaults::setStandard(nullptr);
}

} // namespace

TEST(AppSettings, AFreshInstallHasNotCompletedOnboardingAndHasHapticsOn)
{
    // Nothing has been stored yet, so both reads give the fallback values.
    EXPECT_FALSE(AppSettings::shared().hasCompletedOnboarding());
    EXPECT_TRUE(AppSettings::shared().enableHaptics());
}

TEST(AppSettings, FlagsAreStoredAsBooleansAndReadInTheNextRun)
{
    AppSettings::shared().setHasCompletedOnboarding(true);
    AppSettings::shared().setEnableHaptics(false);
    // Comparing with QVariant(true) rather than a string or number checks that the stored type is
    // bool.
    EXPECT_EQ(Defaults::standard().object(QStringLiteral("hasCompletedOnboarding")), QVariant(true));
    EXPECT_EQ(Defaults::standard().object(QStringLiteral("enableHaptics")), QVariant(false));

    // After the new run, the reads below can only come from what was stored.
    startANewRun();
    EXPECT_TRUE(AppSettings::shared().hasCompletedOnboarding());
    EXPECT_FALSE(AppSettings::shared().enableHaptics());
}

TEST(AppSettings, AnnouncesAChangeBeforeItIsStoredAndPublishesItAfter)
{
    // Starting from true makes the change to false real, and it fixes the value that should still
    // be stored when the change is announced.
    AppSettings::shared().setEnableHaptics(true);
    std::optional<bool> storedWhenAnnounced;
    QObject context;
    QObject::connect(
        &AppSettings::shared(), &AppSettings::objectWillChange, &context, [&storedWhenAnnounced] {
            storedWhenAnnounced = Defaults::standard().object(QStringLiteral("enableHaptics")).toBool();
        });
    QList<bool> published;
    const auto subscription = AppSettings::shared().enableHapticsPublisher().subscribe(
        [&published](const bool &value) { published.append(value); });

    AppSettings::shared().setEnableHaptics(false);

    // The announcement saw the old value, so it came before the write.
    EXPECT_EQ(storedWhenAnnounced, true);
    // The first value is the one current at subscription, and false follows the change.
    EXPECT_EQ(published, (QList<bool>{true, false}));
}
