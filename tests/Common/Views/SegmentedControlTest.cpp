/*
 * Drives the custom and left-aligned segmented controls with clicks and drags and checks label
 * placement, highlight alpha, the underline indicator, scrolling and reports. The fixture
 * registers named colours and holds an InstantAnimations member for every test; the first test
 * also turns on the shared Animator's recording to read the duration of an animation started by a
 * tap.
 */
#include "Common/Extension/AppColors.h"
#include "Common/Views/SegmentedControl/CustomSegmentedControl.h"
#include "Common/Views/SegmentedControl/LeftSegmentedControl.h"
#include "Common/Views/SegmentedControl/SegmentStripView.h"
#include "InstantAnimations.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "PrintTo.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SegmentedControlTest : public testing::Test
{
protected:
    void SetUp() override { AppColors::registerNamedColors(); }

    InstantAnimations instant;
};

// An Arabic interface does not mirror the row: the first segment stays on the left.
TEST_F(SegmentedControlTest, TappingASegmentHighlightsItMovesTheUnderlineAndReportsOnce)
{
    // Both directions must give the same geometry, so one set of expectations serves each pass.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QWidget interface;
        interface.setLayoutDirection(direction);
        interface.resize(393, 44);
        auto *control = new CustomSegmentedControl(&interface);
        control->setSegmentTitles({u"All"_s, u"Portraits"_s, u"Landscapes"_s});
        control->resize(393, 44);
        interface.show();
        QSignalSpy changed(control, &CustomSegmentedControl::valueChanged);
        // Recording starts after show, so only animations started from here on are kept.
        Animator::shared().setRecording(true);
        const QList<InsettedLabel *> &labels = control->labels();
        ASSERT_EQ(labels.size(), 3);
        // Side by side, 24 apart, the first one 24 in from the left edge.
        EXPECT_EQ(labels.at(0)->mapTo(control, QPoint()).x(), 24);
        EXPECT_EQ(labels.at(1)->geometry().left(), labels.at(0)->geometry().right() + 1 + 24);
        EXPECT_EQ(labels.at(2)->geometry().left(), labels.at(1)->geometry().right() + 1 + 24);

        // The same segment is tapped twice, so the second tap lands on the segment already
        // selected.
        for (const int tapped : {1, 1}) {
            QTest::mouseClick(labels.at(tapped), Qt::LeftButton, {}, labels.at(tapped)->rect().center());

            EXPECT_EQ(control->selectedIndex(), tapped);
            for (int i = 0; i < labels.size(); ++i) {
                // After each tap the tapped label is opaque and every other one at 0.4 alpha.
                EXPECT_NEAR(labels.at(i)->palette().color(QPalette::WindowText).alphaF(),
                            i == tapped ? 1.0 : 0.4, 0.001)
                    << i;
            }
            const QRect label = labels.at(tapped)->geometry();
            // The indicator is 2 high along the tapped label's bottom edge and exactly as wide as
            // the label.
            EXPECT_EQ(control->indicatorView()->geometry(),
                      QRect(label.left(), label.bottom() - 1, label.width(), 2));
        }
        // The repeated tap on the selected segment still emits valueChanged, so two taps make two
        // reports.
        EXPECT_EQ(changed.count(), 2) << "one report per tap, the selected segment too";
        ASSERT_FALSE(Animator::shared().records().isEmpty());
        // The first recorded animation lasts 0.3 seconds.
        EXPECT_DOUBLE_EQ(Animator::shared().records().first().duration, 0.3);
        Animator::shared().setRecording(false);
    }
}

TEST_F(SegmentedControlTest, AWideRowScrollsATappedSegmentIntoView)
{
    CustomSegmentedControl control;
    control.setSegmentTitles(
        {u"Everything"_s, u"Portraits"_s, u"Landscapes"_s, u"Architecture"_s, u"Abstract"_s});
    control.resize(200, 44);
    control.show();
    InsettedLabel *last = control.labels().last();
    // Five titles do not fit in 200, so the last label starts beyond the right edge.
    EXPECT_GT(last->mapTo(&control, QPoint()).x(), 200);

    // A drag scrolls the row; it selects nothing.
    QTest::mousePress(control.scrollView(), Qt::LeftButton, {}, QPoint(150, 20));
    // A press, a move 90 to the left and a release on the scroll view count as a drag, so the
    // selection stays at 0.
    QTest::mouseMove(control.scrollView(), QPoint(60, 20));
    QTest::mouseRelease(control.scrollView(), Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(control.selectedIndex(), 0);
    // Scrolling to the end puts the last label where the click can reach it.
    control.scrollView()->setContentOffset(control.scrollView()->maximumContentOffset());

    QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
    EXPECT_EQ(control.selectedIndex(), 4);
    const QRect shown(last->mapTo(&control, QPoint()), last->size());
    // After the tap the last label lies wholly inside the control's rect.
    EXPECT_TRUE(control.rect().contains(shown)) << shown.x() << " " << shown.width();
}

// An Arabic interface does not mirror the control: the first segment stays on the left,
// each title at its segment's left edge.
TEST_F(SegmentedControlTest, LeftTitlesStartAtTheMarginAndKeepTheFirstArrangement)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QWidget interface;
        interface.setLayoutDirection(direction);
        interface.resize(450, 32);
        auto *control = new LeftSegmentedControl({u"Day"_s, u"Week"_s, u"Month"_s}, &interface);
        control->setMargin(12);
        control->resize(300, 32);
        interface.show();
        // Three titles in 300 with justification give segments 100 wide at 0, 100 and 200 in both
        // directions, each title 12 in by the margin.
        ASSERT_TRUE(control->isJustified());

        for (int i = 0; i < 3; ++i) {
            const QRectF segment = control->segmentRect(i);
            const QRectF title = control->titleRect(i);
            EXPECT_DOUBLE_EQ(segment.left(), 100.0 * i) << i;
            EXPECT_DOUBLE_EQ(segment.width(), 100.0) << i;
            EXPECT_NEAR(title.left(), segment.left() + 12, 0.5) << i;
        }
        // The offset for segment 1 is read before the resize to 450; width and offset are expected
        // to stay as first arranged rather than grow to 150.
        const QPointF offset = control->contentOffsetForSegment(1);
        control->resize(450, 32);
        EXPECT_DOUBLE_EQ(control->widthForSegment(1), 100.0);
        EXPECT_EQ(control->contentOffsetForSegment(1), offset);
    }
}

} // namespace
