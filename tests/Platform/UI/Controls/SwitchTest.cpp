#include "Platform/UI/Controls/Switch.h"

#include "Platform/UI/Animation/Animator.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SwitchControl : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        Animator::shared().setRecording(true);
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
    EXPECT_EQ(toggled.count(), 0);

    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::mouseClick(&control, Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(toggled.at(1).at(0).toBool());
    EXPECT_TRUE(control.isOn());

    // A press that leaves the switch before it lifts flips nothing.
    QTest::mousePress(&control, Qt::LeftButton);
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
        EXPECT_EQ(thumb.center().x() > control.width() / 2.0, c.thumbAtRight)
            << c.direction << (c.on ? " on" : " off");
        EXPECT_TRUE(QRectF(control.rect()).contains(thumb)) << c.direction;
    }
}

} // namespace
