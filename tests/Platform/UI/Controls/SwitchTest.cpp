/*
 * Tests an on/off switch while the shared Animator is instant and recording, so a tap's slide
 * shows up as a record and finishes at once. The tests check that only user taps emit toggled,
 * that a tap animates and setOn does not, where the thumb sits for each direction and state, and
 * the pressed scale and alpha, driven by the touch helpers from ControlTouches.
 */
#include "Platform/UI/Controls/Switch.h"

#include "ControlTouches.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Window/InputRouter.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class SwitchControl : public testing::Test
{
protected:
    void SetUp() override
    {
        // Instant mode and recording belong to the shared Animator, not to this switch; TearDown
        // turns both off so later tests get normal animation.
        Animator::shared().setInstant(true);
        Animator::shared().setRecording(true);
        // Sized to its own hint, so the thumb checks use the switch's preferred size.
        control.resize(control.sizeHint());
    }
    void TearDown() override
    {
        Animator::shared().setRecording(false);
        Animator::shared().setInstant(false);
    }

    Switch control;
};

TEST_F(SwitchControl, ReportsTapsButNotPositionsSetInCode)
{
    QSignalSpy toggled(&control, &Switch::toggled);

    control.setOn(true);
    control.setOn(false, true);
    control.setOn(true);
    EXPECT_TRUE(control.isOn());
    // None of these calls, with or without the second argument, emits toggled.
    EXPECT_EQ(toggled.count(), 0);

    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::mouseClick(&control, Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 2);
    // The switch starts on, so the first tap turns it off and the second turns it back on.
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(toggled.at(1).at(0).toBool());
    EXPECT_TRUE(control.isOn());

    // A press that leaves the switch before it lifts flips nothing.
    QTest::mousePress(&control, Qt::LeftButton);
    // The release lands 20 points past the right edge, so it counts as a lift outside.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(control.width() + 20, 5));
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_TRUE(control.isOn());
}

TEST_F(SwitchControl, TapSlidesTheThumbThroughTheAnimator)
{
    control.setOn(true);
    EXPECT_TRUE(Animator::shared().records().isEmpty()) << "setting in code without animation";

    QTest::mouseClick(&control, Qt::LeftButton);

    ASSERT_EQ(Animator::shared().records().size(), 1);
    EXPECT_GT(Animator::shared().records().at(0).duration, 0.0);
}

TEST_F(SwitchControl, ThumbStandsAtTheTrailingEndWhenOn)
{
    const struct
    {
        Qt::LayoutDirection direction;
        bool on;
        bool thumbAtRight;
    } cases[] = {
        {Qt::LeftToRight, false, false},
        {Qt::LeftToRight, true, true},
        {Qt::RightToLeft, false, true},
        {Qt::RightToLeft, true, false},
    };
    for (const auto &c : cases) {
        control.setLayoutDirection(c.direction);
        control.setOn(c.on);
        const QRectF thumb = control.thumbRect();
        // The side of the thumb's centre tells where it sits; under right-to-left the "on"
        // position is on the left.
        EXPECT_EQ(thumb.center().x() > control.width() / 2.0, c.thumbAtRight)
            << c.direction << (c.on ? " on" : " off");
        // The thumb must lie wholly inside the widget in every state and direction.
        EXPECT_TRUE(QRectF(control.rect()).contains(thumb)) << c.direction;
    }
}

// Given the press animation, the switch shrinks and fades while a finger is on it; a
// plain one keeps its look. Either flips only on a lift inside.
TEST_F(SwitchControl, PressedItShrinksAndFadesUntilLetGo)
{
    const bool pressed = true;
    const bool resting = false;
    const struct
    {
        const char *name;
        bool pressAnimated;
        std::vector<std::pair<Touch, bool>> touches;
        int flips;
    } cases[] = {
        {"tap", true, {{Touch::press, pressed}, {Touch::liftInside, resting}}, 1},
        {"drag off, lift outside",
         true,
         {{Touch::press, pressed}, {Touch::dragOff, resting}, {Touch::liftOutside, resting}},
         0},
        {"drag off and back on",
         true,
         {{Touch::press, pressed},
          {Touch::dragOff, resting},
          {Touch::dragOn, pressed},
          {Touch::liftInside, resting}},
         1},
        {"cancelled by a scroll", true, {{Touch::press, pressed}, {Touch::cancel, resting}}, 0},
        {"plain switch tap", false, {{Touch::press, resting}, {Touch::liftInside, resting}}, 1},
    };
    // Only the first case starts from off, since the flips carry over from case to case; each case
    // counts its own flips with a new spy.
    control.setOn(false);
    control.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        control.setPressAnimated(c.pressAnimated);
        QSignalSpy toggled(&control, &Switch::toggled);
        for (const auto &[touch, look] : c.touches) {
            perform(control, touch);
            // After each touch, a pressed switch with the animation on has scale 0.9 and alpha
            // 0.6; in any other state both are 1.0.
            EXPECT_DOUBLE_EQ(control.pressScale(), look ? 0.9 : 1.0) << nameOf(touch);
            EXPECT_DOUBLE_EQ(control.pressAlpha(), look ? 0.6 : 1.0) << nameOf(touch);
        }
        EXPECT_EQ(toggled.count(), c.flips);
    }
}

} // namespace
