/*
 * Renders progress bars over black and reads the red channel at chosen pixels to find where the
 * fill, the faint track and the rounded capsule edge fall, then checks how the labeled bar lays
 * out and keeps its two progress values apart.
 */
#include "Common/Extension/AppColors.h"
#include "Common/Views/ProgressBar/HorizontalProgressBar.h"
#include "Common/Views/ProgressBar/LabeledHorizontalProgressBar.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "PrintTo.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// How much of the bar's colour a pixel shows over a black background (0 to 1).
qreal coverage(const QImage &picture, int x, int y)
{
    return picture.pixelColor(x, y).redF();
}

QImage render(QWidget &bar)
{
    QImage picture(bar.size(), QImage::Format_ARGB32_Premultiplied);
    // Filling with black first makes any pixel the bar leaves unpainted read 0.
    picture.fill(Qt::black);
    // The empty render flags draw neither the window background nor children, so only the bar's
    // own painting shows.
    bar.render(&picture, QPoint(), QRegion(), {});
    return picture;
}

class ProgressBarTest : public testing::Test
{
protected:
    void SetUp() override { AppColors::registerNamedColors(); }
};

TEST_F(ProgressBarTest, TheFillRunsFromTheLeftEndAndTheCapsuleCutsWhatPassesTheEnd)
{
    // Along the middle row: just inside the rounded ends, and either side of the middle.
    const int xs[] = {8, 80, 120, 192};
    // On a 200-wide bar the fill ends at progress times 200: at 0.5 that is 100, so 8 and 80 show
    // full colour and 120 and 192 only the 0.2 track. Right to left gives the same numbers, and
    // 1.5 fills no further than the capsule.
    const struct
    {
        const char *name;
        qreal progress;
        Qt::LayoutDirection direction;
        qreal shown[4];
    } cases[] = {
        {"empty", 0.0, Qt::LeftToRight, {0.2, 0.2, 0.2, 0.2}},
        {"half", 0.5, Qt::LeftToRight, {1.0, 1.0, 0.2, 0.2}},
        {"half, right to left", 0.5, Qt::RightToLeft, {1.0, 1.0, 0.2, 0.2}},
        {"past full", 1.5, Qt::LeftToRight, {1.0, 1.0, 1.0, 1.0}},
    };
    for (const auto &c : cases) {
        HorizontalProgressBar bar;
        bar.setLayoutDirection(c.direction);
        bar.resize(200, 10);
        bar.setProgress(c.progress);
        const QImage picture = render(bar);

        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(coverage(picture, xs[i], 5), c.shown[i], 0.02) << c.name << " at " << xs[i];
        }
        // The corners lie outside the capsule.
        EXPECT_EQ(coverage(picture, 0, 0), 0.0) << c.name;
        // Checked past full too, so the over-long fill must stay inside the capsule.
        EXPECT_EQ(coverage(picture, 199, 9), 0.0) << c.name;
    }
}

TEST_F(ProgressBarTest, ANewLabeledBarShowsOneFifthAndNoTextAndKeepsItsOwnProgressToItself)
{
    LabeledHorizontalProgressBar labeled;
    labeled.resize(300, 26);
    labeled.show();

    EXPECT_DOUBLE_EQ(labeled.progress(), 0.0);
    EXPECT_DOUBLE_EQ(labeled.progressBar()->progress(), 0.2);
    // The bar starts at 0.2 of its 300 width, hence 60.
    EXPECT_EQ(labeled.progressBar()->progressRect(), QRectF(0, 0, 60, 4));
    EXPECT_EQ(labeled.progressLabel()->text(), QString());
    EXPECT_EQ(labeled.progressBar()->geometry(), QRect(0, 0, 300, 4));
    EXPECT_EQ(labeled.progressLabel()->geometry().top(), 4);
    // Below the 4-high bar the label takes the rest of the 26: 26 − 4 = 22.
    EXPECT_EQ(labeled.progressLabel()->geometry().height(), 22);

    // The view's own progress never reaches the bar; the owner sets the bar's.
    labeled.setProgress(0.75);
    EXPECT_DOUBLE_EQ(labeled.progress(), 0.75);
    EXPECT_EQ(labeled.progressBar()->progressRect(), QRectF(0, 0, 60, 4));
    labeled.progressBar()->setProgress(0.75);
    // Only the bar's own setter moves the fill: 0.75 × 300 = 225.
    EXPECT_EQ(labeled.progressBar()->progressRect(), QRectF(0, 0, 225, 4));
}

} // namespace
