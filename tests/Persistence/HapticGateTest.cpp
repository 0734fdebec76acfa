/*
 * Tests for performWithHaptic. It should play the feedback for a HapticMode only while the haptics
 * switch in AppSettings is on, play it before the action runs, run the action exactly once, and
 * hand back what the action returns. Each test installs a RecordingHaptics as the shared Haptics
 * and reads its played list.
 */
#include "Persistence/HapticGate.h"

#include "PrintTo.h"
#include "fakes/RecordingHaptics.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const char *modeName(HapticMode mode)
{
    switch (mode) {
    case HapticMode::none:
        return "none";
    case HapticMode::light:
        return "light";
    case HapticMode::heavy:
        return "heavy";
    }
    // Reached only by a value outside the three enumerators; it gives the failure label something
    // to print.
    return "?";
}

} // namespace

TEST(HapticGate, PlaysTheModesFeedbackOnlyWhileHapticsAreOnAndAlwaysRunsTheAction)
{
    auto recording = std::make_unique<RecordingHaptics>();
    // The raw pointer is taken before the move, so the test can still read the recorder after
    // Haptics::setShared owns it.
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));

    const struct
    {
        bool hapticsOn;
        HapticMode mode;
        QStringList played;
    } cases[] = {
        {true, HapticMode::none, {}},
        {true, HapticMode::light, {QStringLiteral("impact:light")}},
        {true, HapticMode::heavy, {QStringLiteral("notification:success")}},
        {false, HapticMode::none, {}},
        {false, HapticMode::light, {}},
        {false, HapticMode::heavy, {}},
    };
    for (const auto &c : cases) {
        AppSettings::shared().setEnableHaptics(c.hapticsOn);
        // One recorder serves every case, so it is emptied here; otherwise a case would see the
        // feedback of the cases before it.
        haptics->played.clear();
        QStringList playedBeforeAction;
        int runs = 0;

        const QString answer = performWithHaptic(c.mode, [&] {
            ++runs;
            // This snapshot is taken inside the action, so matching it to c.played shows the
            // feedback was played before the action ran, not after.
            playedBeforeAction = haptics->played;
            return QStringLiteral("done");
        });

        const std::string label =
            std::string(modeName(c.mode)) + (c.hapticsOn ? " with haptics on" : " with haptics off");
        EXPECT_EQ(runs, 1) << label;
        EXPECT_EQ(answer, QStringLiteral("done")) << label;
        EXPECT_EQ(haptics->played, c.played) << label;
        EXPECT_EQ(playedBeforeAction, c.played) << label;
    }
}

// Light with the switch on, light with it off, then heavy with it on should record only the first
// and last. That shows the switch is read at each call, not once.
TEST(HapticGate, ReadsTheSwitchAtEveryCall)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));

    AppSettings::shared().setEnableHaptics(true);
    performWithHaptic(HapticMode::light, [] {});
    AppSettings::shared().setEnableHaptics(false);
    performWithHaptic(HapticMode::light, [] {});
    AppSettings::shared().setEnableHaptics(true);
    performWithHaptic(HapticMode::heavy, [] {});

    EXPECT_EQ(haptics->played,
              (QStringList{QStringLiteral("impact:light"), QStringLiteral("notification:success")}));
}

TEST(HapticGate, HandsBackWhatTheActionReturnsEvenAMoveOnlyValue)
{
    Haptics::setShared(std::make_unique<RecordingHaptics>());
    // A unique_ptr cannot be copied, so this compiles only if the gate moves the action's result
    // out.
    auto pointer = performWithHaptic(HapticMode::heavy, [] { return std::make_unique<int>(42); });
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(*pointer, 42);
    EXPECT_EQ(performWithHaptic(HapticMode::none, [] { return 7; }), 7);
}
