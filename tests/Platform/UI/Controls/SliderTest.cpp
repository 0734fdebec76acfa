/*
 * Drives a slider with mouse events sent straight to it, in a fixture set to a range of 5 to 95
 * with snapping every 5, starting at 35. The tests check the snapping of raw values, valueChanged
 * during a drag, that only a press on the thumb starts a drag and keeps its offset, mirroring
 * under right-to-left, and the thumb size taken from an image.
 */
#include "Platform/UI/Controls/Slider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The strength slider's set-up: 5 to 95 in steps of 5.
class StrengthSlider : public testing::Test
{
protected:
    void SetUp() override
    {
        slider.resize(300, 31);
        slider.setRange(5.0F, 95.0F);
        slider.setSnapInterval(5.0F);
        slider.setValue(35.0F);
    }

    // Builds one mouse event at x on the slider's vertical middle. A move carries no button but
    // holds the left one, a press carries and holds it, and a release carries it but holds none.
    void send(QEvent::Type type, qreal x)
    {
        const QPointF at(x, slider.height() / 2.0);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, slider.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&slider, &event);
    }

    // Presses at `from` and moves to `to` two points at a time, without releasing.
    void drag(qreal from, qreal to)
    {
        send(QEvent::MouseButtonPress, from);
        const qreal step = to > from ? 2.0 : -2.0;
        // The moves stop at the last step that does not pass `to`, so drag(a, a) sends only the
        // press.
        for (qreal x = from + step; step > 0 ? x <= to : x >= to; x += step) {
            send(QEvent::MouseMove, x);
        }
    }

    Slider slider;
};

TEST_F(StrengthSlider, ShowsWholeStepsOfTheIntervalWithinTheRange)
{
    const struct
    {
        float raw;
        float shown;
    } cases[] = {
        {5.0F, 5.0F},   {7.4F, 5.0F},   {7.5F, 10.0F},  {12.49F, 10.0F}, {35.0F, 35.0F},
        {37.4F, 35.0F}, {37.5F, 40.0F}, {62.6F, 65.0F}, {92.4F, 90.0F},  {92.5F, 95.0F},
        {95.0F, 95.0F}, {0.0F, 5.0F},   {2.4F, 5.0F},   {97.6F, 95.0F},  {120.0F, 95.0F},
    };
    for (const auto &c : cases) {
        // A value rounds to the nearest multiple of 5, with halves going up (7.4 gives 5, 7.5
        // gives 10), and is then clamped to the range, so 0 gives 5 and 120 gives 95.
        EXPECT_FLOAT_EQ(slider.snappedValue(c.raw), c.shown) << "raw " << c.raw;
    }

    // With no interval the raw value passes through unchanged, but the range still clamps it.
    slider.setSnapInterval(0.0F);
    EXPECT_FLOAT_EQ(slider.snappedValue(37.4F), 37.4F);
    EXPECT_FLOAT_EQ(slider.snappedValue(120.0F), 95.0F);
}

TEST_F(StrengthSlider, ReportsEveryNewStepWhileTheThumbIsDragged)
{
    QSignalSpy changed(&slider, &Slider::valueChanged);
    const qreal thumb = slider.thumbRect().center().x();

    // Moving 2 points at a time crosses each step boundary on its own, and going past the right
    // end pushes the value to the maximum.
    drag(thumb, slider.width() + 40.0);

    // Every step on the way, each once and in order, before the finger lifts.
    QList<float> values;
    for (const QList<QVariant> &arguments : changed) {
        values << arguments.at(0).toFloat();
    }
    QList<float> expected;
    // 35 is the value before the drag, so the first step reported is 40.
    for (float step = 40.0F; step <= 95.0F; step += 5.0F) {
        expected << step;
    }
    EXPECT_EQ(values, expected);
    EXPECT_FLOAT_EQ(slider.value(), 95.0F);
    send(QEvent::MouseButtonRelease, slider.width() + 40.0);
    EXPECT_EQ(changed.count(), expected.size());
}

TEST_F(StrengthSlider, KeepsTheGrabOffsetAndIgnoresPressesAwayFromTheThumb)
{
    QSignalSpy changed(&slider, &Slider::valueChanged);
    const QRectF thumb = slider.thumbRect();

    // Away from the thumb: the track does not jump to the finger.
    drag(thumb.right() + 60.0, slider.width());
    send(QEvent::MouseButtonRelease, slider.width());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FLOAT_EQ(slider.value(), 35.0F);

    // On the thumb's edge: the thumb follows the finger's movement, not its position.
    drag(thumb.right() - 2.0, thumb.right() - 2.0);
    // A 1-point move is far less than half a step, which is about 7.5 points on the 272-point
    // travel. The value stays at 35 only if the press point's offset from the thumb's centre is
    // kept.
    send(QEvent::MouseMove, thumb.right() - 1.0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FLOAT_EQ(slider.value(), 35.0F);
}

TEST_F(StrengthSlider, RunsFromRightToLeftUnderARightToLeftLayout)
{
    const struct
    {
        Qt::LayoutDirection direction;
        qreal dragBy;
        float after;
    } cases[] = {
        {Qt::LeftToRight, 60.0, 55.0F},
        {Qt::LeftToRight, -60.0, 15.0F},
        {Qt::RightToLeft, 60.0, 15.0F},
        {Qt::RightToLeft, -60.0, 55.0F},
    };
    for (const auto &c : cases) {
        slider.setLayoutDirection(c.direction);
        // Reset each round, because the previous case moved the value.
        slider.setValue(35.0F);
        const qreal thumb = slider.thumbRect().center().x();
        drag(thumb, thumb + c.dragBy);
        send(QEvent::MouseButtonRelease, thumb + c.dragBy);
        // 60 points of the 272-point travel are 19.9 of the 90 units.
        EXPECT_FLOAT_EQ(slider.value(), c.after) << c.direction << " by " << c.dragBy;
    }

    slider.setValue(5.0F);
    EXPECT_GT(slider.thumbRect().left(), slider.width() / 2.0) << "the minimum sits at the right";
    slider.setLayoutDirection(Qt::LeftToRight);
    EXPECT_LT(slider.thumbRect().right(), slider.width() / 2.0);
}

TEST_F(StrengthSlider, ThumbImageSetsTheThumbsSize)
{
    QImage thumb(48, 40, QImage::Format_ARGB32_Premultiplied);
    thumb.setDevicePixelRatio(2.0);
    slider.setThumbImage(thumb);
    // A 48×40 image at device pixel ratio 2 gives a 24×20 thumb in device-independent points.
    EXPECT_EQ(slider.thumbRect().size(), QSizeF(24.0, 20.0));
    slider.setValue(95.0F);
    EXPECT_DOUBLE_EQ(slider.thumbRect().right(), slider.width());
}

} // namespace
