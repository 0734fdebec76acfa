/*
 * Tests the percentage slider input against a recording delegate and recording haptics. Before
 * each test, the fixture installs a fresh RecordingHaptics as the shared haptics service and turns
 * haptics on. It then builds the view from a 5 to 95 model whose default is 35. Tests move the
 * slider by emitting its valueChanged signal, then read the result label, the values the delegate
 * recorded and the haptic names played. A new whole value plays a light impact, and the delegate
 * receives each raw value, even when the whole value is unchanged.
 */
#include "Scenes/Generate/InputViews/Views/SliderComponentView.h"

#include "Persistence/AppSettings.h"
#include "Scenes/Generate/InputViews/Views/SliderComponentViewDelegate.h"
#include "Scenes/Generate/InputViews/Views/SnappableSlider.h"
#include "fakes/RecordingHaptics.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct RecordingDelegate : SliderComponentViewDelegate
{
    void didChangeValue(float value) override { values << value; }
    QList<float> values;
};

// The reference picture's strength: 5 to 95 % in steps of 5, starting at 35.
SliderComponentViewModel strengthModel(float defaultValue = 35.0F)
{
    // The default is the only field the tests vary, to probe how it becomes a whole value.
    return {QStringLiteral("Image Strength"), defaultValue, 5.0F, 95.0F, 5};
}

class SliderComponentViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto recording = std::make_unique<RecordingHaptics>();
        haptics = recording.get();
        Haptics::setShared(std::move(recording));
        // AppSettings is shared across tests, so haptics are switched back on here after any test
        // that turned them off.
        AppSettings::shared().setEnableHaptics(true);
        view.setDelegate(&delegate);
    }

    QString resultText() const
    {
        return view.findChild<QLabel *>(QStringLiteral("sliderResultLabel"))->text();
    }

    void slideTo(float value) { emit view.sliderView()->valueChanged(value); }

    RecordingHaptics *haptics = nullptr;
    RecordingDelegate delegate;
    // Members are built in declaration order and destroyed in reverse, so the view is destroyed
    // before the delegate it points at.
    SliderComponentView view{strengthModel()};
};

TEST_F(SliderComponentViewTest, StartsAtTheModelsDefaultWithItsRangeAndStep)
{
    EXPECT_EQ(view.value(), 35);
    EXPECT_EQ(resultText(), QStringLiteral("35 %"));
    EXPECT_FLOAT_EQ(view.sliderView()->value(), 35.0F);
    EXPECT_FLOAT_EQ(view.sliderView()->minimum(), 5.0F);
    EXPECT_FLOAT_EQ(view.sliderView()->maximum(), 95.0F);
    EXPECT_EQ(view.sliderView()->interval(), 5);
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("sliderTitleLabel"))->text(),
              QStringLiteral("Image Strength"));
}

TEST_F(SliderComponentViewTest, ADefaultIsTruncatedToAWholeValueAndNeverUndefined)
{
    const struct
    {
        float defaultValue;
        int value;
    } cases[] = {
        {35.9F, 35},
        {-7.9F, -7},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max() - 127},
    };
    // Truncation goes toward zero (35.9 to 35, -7.9 to -7). NaN gives 0. Infinity gives INT_MAX -
    // 127, which is 2^31 - 128, the largest float value below 2^31.
    for (const auto &c : cases) {
        const SliderComponentView other(strengthModel(c.defaultValue));
        EXPECT_EQ(other.value(), c.value) << "default " << c.defaultValue;
    }
}

TEST_F(SliderComponentViewTest, EachNewStepTellsTheDelegatePlaysALightTapAndShowsThePercentage)
{
    slideTo(40.0F);
    slideTo(95.0F);

    EXPECT_EQ(delegate.values, (QList<float>{40.0F, 95.0F}));
    EXPECT_EQ(haptics->played, (QStringList{QStringLiteral("impact:light"), QStringLiteral("impact:light")}));
    EXPECT_EQ(view.value(), 95);
    EXPECT_EQ(resultText(), QStringLiteral("95 %"));
}

TEST_F(SliderComponentViewTest, AnUnchangedWholeValueTellsTheDelegateButPlaysNothing)
{
    // 35.4 truncates to 35, the same whole value as the default, so no tap plays, yet the delegate
    // still gets the raw 35.4.
    slideTo(35.4F);

    EXPECT_EQ(delegate.values, QList<float>{35.4F});
    EXPECT_TRUE(haptics->played.isEmpty());
    EXPECT_EQ(resultText(), QStringLiteral("35 %"));
}

TEST_F(SliderComponentViewTest, WithHapticsOffAStepIsSilentButStillShown)
{
    AppSettings::shared().setEnableHaptics(false);

    slideTo(60.0F);

    EXPECT_TRUE(haptics->played.isEmpty());
    EXPECT_EQ(resultText(), QStringLiteral("60 %"));
}

TEST_F(SliderComponentViewTest, ADestroyedDelegateIsNoLongerTold)
{
    // Deriving from QObject lets the view notice when the delegate is destroyed; the view is
    // expected to drop the pointer and still update its label afterwards.
    struct ObjectDelegate : QObject, RecordingDelegate
    {};
    auto *objectDelegate = new ObjectDelegate;
    view.setDelegate(objectDelegate);
    delete objectDelegate;

    slideTo(50.0F);

    EXPECT_EQ(view.delegate(), nullptr);
    EXPECT_EQ(resultText(), QStringLiteral("50 %"));
}

} // namespace
