#include "Platform/UI/Effects/RingFrames.h"

#include "TestPictures.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The ring's square over a plain backdrop, with the ring painted at `angle` or its frame
// copied there.
QImage ringOver(const QColor &backdrop, const RingFrames::Look &look, qreal angle, const RingFrames *frames)
{
    QImage square((QSizeF(look.square) * look.devicePixelRatio).toSize(), QImage::Format_RGB32);
    square.setDevicePixelRatio(look.devicePixelRatio);
    square.fill(backdrop);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::Antialiasing);
    if (frames) {
        painter.drawImage(QPoint(0, 0), frames->frameAt(angle));
    } else {
        RingFrames::paint(painter, look.centre, look, angle);
    }
    return square;
}

} // namespace

TEST(RingFrames, ARingStandsAtItsNearestFrameWhichLooksLikeItPainted)
{
    struct Case
    {
        const char *name;
        RingFrames::Look look;
        QColor backdrop;
    };
    const Case cases[] = {
        {"the plain look", {18, 2, Qt::black, {42, 42}, {21, 21}, 1.0}, Qt::white},
        {"a white ring between pixels", {30, 4, Qt::white, {68, 68}, {34.5, 34}, 1.0}, QColor(40, 40, 60)},
        {"on a screen of double density", {30, 4, Qt::white, {68, 68}, {34, 34.5}, 2.0}, QColor(40, 40, 60)},
    };
    // At a frame's own angle, on either side of the middle between two, and beyond a turn
    // either way.
    const qreal angles[] = {0.0, 1.4, 1.6, 91.5, 359.9, 720.0 + 45.0, -30.0};
    for (const Case &test : cases) {
        const RingFrames frames = RingFrames::render(test.look);
        ASSERT_FALSE(frames.isEmpty()) << test.name;
        EXPECT_EQ(frames.look(), test.look) << test.name;
        for (const qreal angle : angles) {
            const qreal shown = RingFrames::frameAngle(angle);
            EXPECT_LE(std::abs(std::remainder(shown - angle, 360.0)), 1.5) << angle;
            EXPECT_GE(shown, 0.0) << angle;
            EXPECT_LT(shown, 360.0) << angle;
            const QImage painted = ringOver(test.backdrop, test.look, shown, nullptr);
            const QImage framed = ringOver(test.backdrop, test.look, angle, &frames);
            ASSERT_EQ(framed.size(), painted.size()) << test.name;
            EXPECT_LT(TestPictures::meanDifference(framed, painted), 0.2) << test.name << " at " << angle;
            // Not a blank: a frame that showed no ring would differ by far more.
            EXPECT_GT(TestPictures::meanDifference(ringOver(test.backdrop, test.look, shown + 180.0, nullptr),
                                                   painted),
                      1.0)
                << test.name << " at " << angle;
        }
    }
}

TEST(RingFrames, ARingTooLargeForItsFramesGetsNone)
{
    const RingFrames::Look huge{1000, 4, Qt::white, {2008, 2008}, {1004, 1004}, 1.0};
    const RingFrames frames = RingFrames::render(huge);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(frames.look(), huge);
    EXPECT_TRUE(frames.frameAt(90.0).isNull());
}

// Frames are told apart by their mean difference, which only pictures of one size have:
// two sizes fail the comparison instead of reading past the smaller picture.
TEST(RingFrames, PicturesOfTwoSizesFailTheirComparison)
{
    const QImage small = TestPictures::noise(68, 68);
    const QImage large = TestPictures::noise(102, 102);
    double difference = 0.0;
    EXPECT_NONFATAL_FAILURE(difference = TestPictures::meanDifference(large, small), "two sizes");
    EXPECT_TRUE(std::isnan(difference));
    EXPECT_EQ(TestPictures::meanDifference(small, small), 0.0);
}
