/*
 * Tests the image crop screen by presenting it over a shown window, dragging on its crop area with
 * synthesized mouse events, and checking both the rectangle the area reports and the picture
 * handed back. The fixture is its own delegate: didCropToImage appends each cut picture and
 * rectangle to crops and records whether it ran on the GUI thread, and the tests wait on that
 * list. Each pixel of the source picture encodes its own position, so decoding the corner pixels
 * of a cut picture shows which source pixels it came from. Each case dismisses its screen before
 * presenting the next.
 */
#include "Platform/Services/ImageCropViewController.h"

#include "PresentingWindow.h"
#include "PrintTo.h"

#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Every pixel tells where it stands: red and green hold the low bytes of x and y, blue
// their high bits.
QImage positionPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Blue packs x / 256 into its low four bits and y / 256 into its high four, so sides
            // up to 4095 pixels decode uniquely. For pixel (300, 5): red 44, green 5, blue 1.
            picture.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 + 16 * (y / 256)));
        }
    }
    return picture;
}

QPoint positionIn(const QImage &picture, QPoint pixel)
{
    const QRgb color = picture.pixel(pixel);
    // This inverts positionPicture. For blue 1, red 44 and green 5: x = 44 + 256 * 1 = 300 and y =
    // 5 + 256 * 0 = 5.
    return {qRed(color) + 256 * (qBlue(color) % 16), qGreen(color) + 256 * (qBlue(color) / 16)};
}

// A drag between two spots of the shown picture, named by the picture's pixels there.
struct Drag
{
    QPointF from;
    QPointF to;
};

class ImageCropViewControllerTest : public PresentingWindow, public ImageCropViewControllerDelegate
{
protected:
    ImageCropViewController *present(const QImage &picture)
    {
        auto *crop = new ImageCropViewController(ImageCropViewController::CroppingStyle::defaultStyle,
                                                 picture, {u"Cancel"_s, u"Done"_s});
        crop->setDelegate(this);
        root->present(crop, true);
        return crop;
    }

    // Drags on the crop area as a finger does.
    static void drag(CropAreaView *area, const Drag &drag)
    {
        const QRectF frame = area->pictureFrame();
        // Scale converts picture pixels to view points. With a frame 361 points wide for 722
        // pixels, scale is 0.5, and pixel (180, 200) lands at the frame's corner plus (90, 100).
        // toPoint rounds, so only pixels whose scaled spot is whole land exactly.
        const qreal scale = frame.width() / area->pictureSize().width();
        const auto spot = [&frame, scale](QPointF pixel) {
            return (frame.topLeft() + pixel * scale).toPoint();
        };
        // There is a single move between press and release, so the area sees the whole
        // displacement in one step.
        QTest::mousePress(area, Qt::LeftButton, {}, spot(drag.from));
        QTest::mouseMove(area, spot(drag.to));
        QTest::mouseRelease(area, Qt::LeftButton, {}, spot(drag.to));
    }

    static QPoint centerIn(const QWidget *view, const QWidget *window)
    {
        // Mapping to the window gives the two buttons comparable x positions even if they sit in
        // different parents.
        return view->mapTo(window, view->rect().center());
    }

    void didCropToImage(ImageCropViewController &, const QImage &picture, const QRect &cropRect) override
    {
        crops << std::make_pair(picture, cropRect);
        // This is overwritten on every call, so the final check sees only the most recent crop's
        // thread.
        croppedOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    QList<std::pair<QImage, QRect>> crops;
    bool croppedOnGuiThread = false;
};

} // namespace

// The rectangle belongs to the picture: the same drags give the same pixels whichever
// way the interface reads.
TEST_F(ImageCropViewControllerTest, TheRectangleMapsToThePicturesPixelsInBothReadingDirections)
{
    // Shown at half size on the phone, with the picture's corner on whole points, so
    // that every even pixel is a spot a finger can name.
    const QImage picture = positionPicture(QSize(722, 402));
    const struct
    {
        const char *name;
        QList<Drag> drags;
        QRect expected;
    } cases[] = {
        {"untouched: the whole picture", {}, QRect(0, 0, 722, 402)},
        {"left edge in", {{{0, 200}, {180, 200}}}, QRect(180, 0, 542, 402)},
        {"right edge in", {{{722, 200}, {540, 200}}}, QRect(0, 0, 540, 402)},
        {"top-left corner to the middle", {{{0, 0}, {360, 200}}}, QRect(360, 200, 362, 202)},
        {"bottom-right corner in", {{{722, 402}, {540, 300}}}, QRect(0, 0, 540, 300)},
        {"narrowed, then moved right",
         {{{722, 200}, {360, 200}}, {{180, 200}, {360, 200}}},
         QRect(180, 0, 360, 402)},
        {"moved far past the corner stops at it",
         {{{0, 0}, {360, 200}}, {{540, 300}, {-1000, -1000}}},
         QRect(0, 0, 362, 202)},
        {"a drag that starts off the rectangle does nothing",
         {{{360, -60}, {360, 200}}},
         QRect(0, 0, 722, 402)},
    };
    // The same expected rectangles are used for both directions, because the crop rectangle is in
    // picture pixels, not screen order.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        window.setLayoutDirection(direction);
        for (const auto &[name, drags, expected] : cases) {
            SCOPED_TRACE(std::string(name) + (direction == Qt::RightToLeft ? ", right to left" : ""));
            // Clearing here makes crops.first() this case's own crop.
            crops.clear();
            ImageCropViewController *crop = present(picture);
            CropAreaView *area = crop->cropArea();
            ASSERT_NE(area, nullptr);
            for (const Drag &step : drags) {
                drag(area, step);
            }
            // The rectangle is checked before Done and again as the delegate receives it, so the
            // two must agree.
            EXPECT_EQ(area->cropRect(), expected);

            QTest::mouseClick(crop->view()->findChild<QWidget *>(u"cropDoneButton"_s), Qt::LeftButton);
            // The delegate is not required to be called within the click. The event loop is spun
            // for up to 5000 ms until it answers.
            ASSERT_TRUE(QTest::qWaitFor([this] { return !crops.isEmpty(); }, 5000));
            const auto &[cut, rect] = crops.first();
            EXPECT_EQ(rect, expected);
            ASSERT_EQ(cut.size(), expected.size());
            // QRect's bottomRight is left + width - 1, matching the cut's last pixel. For
            // QRect(360, 200, 362, 202), the last pixel must decode to (721, 401).
            EXPECT_EQ(positionIn(cut, QPoint(0, 0)), expected.topLeft());
            EXPECT_EQ(positionIn(cut, QPoint(cut.width() - 1, cut.height() - 1)), expected.bottomRight());
            // Dismissing without animation leaves root free to present the next case at once.
            root->dismiss(false);
        }
    }
    EXPECT_TRUE(croppedOnGuiThread);
}

TEST_F(ImageCropViewControllerTest, TheRectangleNeverTurnsInsideOutOrShrinksBelowATouch)
{
    ImageCropViewController *crop = present(positionPicture(QSize(722, 402)));
    CropAreaView *area = crop->cropArea();
    // The left edge is dragged beyond the right one. The right edge must stay at pixel 721 while
    // the frame holds at about minimumSide.
    drag(area, {{0, 200}, {2000, 200}}); // the left edge far past the right one
    EXPECT_EQ(area->cropRect().right(), 721);
    EXPECT_NEAR(area->cropFrame().width(), CropAreaView::minimumSide, 1.0);
    drag(area, {{680, 402}, {680, -1000}}); // the bottom edge far past the top one
    EXPECT_EQ(area->cropRect().top(), 0);
    EXPECT_NEAR(area->cropFrame().height(), CropAreaView::minimumSide, 1.0);
}

TEST_F(ImageCropViewControllerTest, FitsThePictureAndMirrorsOnlyTheBar)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        window.setLayoutDirection(direction);
        ImageCropViewController *crop = present(positionPicture(QSize(300, 600)));
        EXPECT_EQ(crop->modalPresentationStyle(), PresentationStyle::fullScreen);
        const CropAreaView *area = crop->cropArea();
        // The tall 300 × 600 picture is expected to fill the height less the inset on both sides,
        // keep its 0.5 width-to-height ratio, and sit centred horizontally.
        const QRectF frame = area->pictureFrame();
        // Tall picture: as high as the room allows, centred across, never stretched.
        EXPECT_NEAR(frame.height(), area->height() - 2 * CropAreaView::pictureInset, 0.5);
        EXPECT_NEAR(frame.center().x(), area->width() / 2.0, 0.5);
        EXPECT_NEAR(frame.width() / frame.height(), 0.5, 1e-6);
        // An untouched crop frame covers exactly the picture.
        EXPECT_EQ(area->cropFrame(), frame);

        const int cancel = centerIn(crop->view()->findChild<QWidget *>(u"cropCancelButton"_s), &window).x();
        const int done = centerIn(crop->view()->findChild<QWidget *>(u"cropDoneButton"_s), &window).x();
        if (direction == Qt::LeftToRight) {
            EXPECT_LT(cancel, done);
        } else {
            EXPECT_GT(cancel, done);
        }
        root->dismiss(false);
    }
}

TEST_F(ImageCropViewControllerTest, CancelAndEscapeCloseWithoutACrop)
{
    // Escape and Cancel both go through the same check, and neither may reach the delegate; crops
    // is only checked after both runs.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        ImageCropViewController *crop = present(positionPicture(QSize(40, 40)));
        if (escape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            QTest::mouseClick(crop->view()->findChild<QWidget *>(u"cropCancelButton"_s), Qt::LeftButton);
        }
        // Dismissal may finish through queued events or worker results, so these are drained
        // before checking.
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
    EXPECT_TRUE(crops.isEmpty());
}

// A tap while the screen still slides in counts: the screen goes once it is in.
TEST_F(ImageCropViewControllerTest, TapsWhileTheScreenComesInStillCount)
{
    // With real animations, the screen has not yet appeared when Done or Cancel is called.
    Animator::shared().setInstant(false);
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "Done" : "Cancel");
        crops.clear();
        ImageCropViewController *crop = present(positionPicture(QSize(40, 40)));
        ASSERT_FALSE(crop->isAppeared());
        if (confirm) {
            crop->done();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !crops.isEmpty(); }, 5000));
            EXPECT_EQ(crops.first().second, QRect(0, 0, 40, 40));
            // The delegate here only records the crop, so the test dismisses the screen itself.
            root->dismiss(true); // as the delegate does
        } else {
            crop->cancel();
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return root->presentedViewController() == nullptr; }, 5000));
    }
}
