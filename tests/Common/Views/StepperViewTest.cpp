/*
 * Checks the count and time steppers: their starting labels and button states, how values set by
 * the owner show, and that taps only reach the delegate. A tap never changes a stepper's value
 * here; the owner sets the value and then calls updateValueLabel and updateButtons for the shown
 * state to follow.
 */
#include "Common/Extension/AppColors.h"
#include "Common/Views/Stepper/CountStepperView.h"
#include "Common/Views/Stepper/TimeStepperView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "PrintTo.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Derives from QObject so the stepper can notice its deletion, as the last test shows; each
// handler uses the comma operator to record the tap's name and the stepper it came from.
struct RecordingDelegate : QObject, StepperViewDelegate
{
    void stepperViewDidTapIncrease(StepperView *stepper) override { taps << u"increase"_s, from = stepper; }
    void stepperViewDidTapDecrease(StepperView *stepper) override { taps << u"decrease"_s, from = stepper; }
    QStringList taps;
    StepperView *from = nullptr;
};

void tap(Button *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

class StepperViewTest : public testing::Test
{
protected:
    void SetUp() override { AppColors::registerNamedColors(); }
};

TEST_F(StepperViewTest, ANewCountStepperShowsNoneAndOnlyReportsTaps)
{
    CountStepperView stepper;
    RecordingDelegate delegate;
    stepper.setDelegate(&delegate);
    stepper.resize(120, 32);
    stepper.show();

    EXPECT_EQ(stepper.valueLabel()->text(), u"0x"_s);
    EXPECT_FALSE(stepper.decreaseButton()->isEnabled());
    EXPECT_TRUE(stepper.increaseButton()->isEnabled());

    // A tap on increase is reported but leaves the count at 0, and the disabled decrease button
    // sends nothing.
    tap(stepper.increaseButton());
    tap(stepper.decreaseButton()); // disabled: no report
    EXPECT_EQ(delegate.taps, QStringList{u"increase"_s});
    EXPECT_EQ(delegate.from, &stepper);
    EXPECT_EQ(stepper.count(), 0);
    EXPECT_EQ(stepper.valueLabel()->text(), u"0x"_s);

    // The buttons at the ends, the label between them.
    EXPECT_EQ(stepper.decreaseButton()->geometry(), QRect(0, 0, 32, 32));
    EXPECT_EQ(stepper.increaseButton()->geometry(), QRect(88, 0, 32, 32));
    // Buttons 32 square at each end of the 120 width, the label between them with a gap of 4 on
    // each side: 120 − 2 × 32 − 2 × 4 = 48, starting at 32 + 4 = 36.
    EXPECT_EQ(stepper.valueLabel()->geometry(), QRect(36, 0, 48, 32));
}

TEST_F(StepperViewTest, TheOwnerSetsTheValueAndTheStepperShowsItWithinItsBounds)
{
    // Each value goes to both kinds: the time stepper gets a maximum of 10, and the table expects
    // the count stepper to close increase at 10 as well.
    const struct
    {
        int value;
        QString count;
        bool canDecrease;
        bool canIncrease;
    } cases[] = {
        {0, u"0x"_s, false, true},
        {5, u"5x"_s, true, true},
        {10, u"10x"_s, true, false},
        // Only a value at a bound closes a button: out of bounds (the owner's doing) both
        // stay open.
        {11, u"11x"_s, true, true},
        {-1, u"-1x"_s, true, true},
    };
    for (const auto &c : cases) {
        CountStepperView count;
        count.setCount(c.value);
        count.updateValueLabel();
        count.updateButtons();
        EXPECT_EQ(count.valueLabel()->text(), c.count) << c.value;
        EXPECT_EQ(count.decreaseButton()->isEnabled(), c.canDecrease) << c.value;
        EXPECT_EQ(count.increaseButton()->isEnabled(), c.canIncrease) << c.value;

        TimeStepperView time;
        time.setMaxTime(10);
        // Only the time stepper's buttons are checked, since its label shows hours and minutes,
        // not the count text.
        time.setTime(c.value);
        time.updateButtons();
        EXPECT_EQ(time.decreaseButton()->isEnabled(), c.canDecrease) << c.value;
        EXPECT_EQ(time.increaseButton()->isEnabled(), c.canIncrease) << c.value;
    }
}

TEST_F(StepperViewTest, ANewTimeStepperHasAnEmptyLabelAndShowsHoursAndMinutesWhenAsked)
{
    TimeStepperView stepper;
    EXPECT_EQ(stepper.valueLabel()->text(), QString());
    EXPECT_TRUE(stepper.decreaseButton()->isEnabled());
    EXPECT_TRUE(stepper.increaseButton()->isEnabled());

    // Minutes show as hours and two-digit minutes: 65 is 1:05 and 1440 is 24:00.
    for (const auto &[minutes, shown] : {std::pair{0, u"0:00"_s}, {65, u"1:05"_s}, {1440, u"24:00"_s}}) {
        stepper.setTime(minutes);
        stepper.updateValueLabel();
        stepper.updateButtons();
        EXPECT_EQ(stepper.valueLabel()->text(), shown) << minutes;
    }
    // After the last value, 1440, the increase button is closed.
    EXPECT_FALSE(stepper.increaseButton()->isEnabled());
}

TEST_F(StepperViewTest, AGoneDelegateHearsNothing)
{
    CountStepperView stepper;
    stepper.resize(120, 32);
    stepper.show();
    auto *gone = new RecordingDelegate;
    stepper.setDelegate(gone);
    // Deleting the delegate clears the stepper's pointer to it, so the tap that follows reaches no
    // one.
    delete gone;

    tap(stepper.increaseButton());
    EXPECT_EQ(stepper.delegate(), nullptr);
}

} // namespace
