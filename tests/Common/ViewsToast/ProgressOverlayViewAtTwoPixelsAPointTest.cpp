#include "Common/Extension/AppColors.h"
#include "Common/Views/ProgressOverlayView.h"
#include "InstantAnimations.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Effects/DimmingView.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Window/ShownFrame.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The windows of this suite have two pixels a point, as on a phone's screen. The scale is
// read once, as the application starts, which is after this.
const bool twoPixelsAPoint = qputenv("QT_SCALE_FACTOR", "2");

// Stripes 4 points wide, black and white; light grey and white once `light` is set, which
// shows only where the widget is painted again.
class Stripes : public QWidget
{
public:
    using QWidget::QWidget;
    bool light = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (int x = 0; x < width(); x += 8) {
            painter.fillRect(x, 0, 4, height(), light ? Qt::lightGray : Qt::black);
        }
    }
};

double meanGray(const QImage &image)
{
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (double(image.width()) * image.height());
}

class ProgressOverlayViewAtTwoPixelsAPointTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        host->setGeometry(window.rect());
        window.show();
    }
    void TearDown() override
    {
        ProgressOverlay::dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgressOverlay::style() = ProgressOverlay::Style();
    }

    InstantAnimations instant;
    Window window;
    Stripes *host = new Stripes(&window);
};

} // namespace

TEST_F(ProgressOverlayViewAtTwoPixelsAPointTest, CoversTheWindowWithItsLastFrameUntilTheBlurArrives)
{
    ASSERT_TRUE(twoPixelsAPoint);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatio(), 2.0);
    const QImage frame = shownFrame(&window).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(frame.isNull());
    // Painted again, the window would now show light stripes; it still shows the dark ones.
    host->light = true;
    constexpr double darkStripes = 127.5;

    ProgressOverlayView overlay;
    overlay.attach(host);
    auto *blur = overlay.dimmingView()->findChild<BlurView *>();
    ASSERT_NE(blur, nullptr);
    // Without a tint the blurred picture tells what it was taken from.
    blur->setTintColor(Qt::transparent);
    // While the blur is on its way: what the layer offers in its place, whether the ring
    // covers the window with it, and the window as the user sees it above the ring's box.
    QImage sharpBehind;
    bool ringOpaqueMeanwhile = false;
    QImage shownMeanwhile;
    QObject::connect(blur, &BlurView::pictureChanged, blur, [&] {
        const ProgressOverlay *ring = ProgressOverlay::current();
        if (sharpBehind.isNull() && blur->picture().isNull() && ring) {
            sharpBehind = blur->pictureBehind();
            ringOpaqueMeanwhile = ring->paintsBackdrop() && ring->testAttribute(Qt::WA_OpaquePaintEvent);
            shownMeanwhile = window.grab(QRect(0, 0, window.width(), ring->boxRect().top())).toImage();
        }
    });
    overlay.show(QStringLiteral("Creating your picture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !blur->picture().isNull(); }));

    ASSERT_FALSE(sharpBehind.isNull()) << "a sharp backdrop came before the blur";
    EXPECT_EQ(sharpBehind.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharpBehind.convertToFormat(QImage::Format_RGB32), frame);
    EXPECT_TRUE(ringOpaqueMeanwhile);
    EXPECT_EQ(shownMeanwhile.convertToFormat(QImage::Format_RGB32),
              frame.copy(QRect(QPoint(), shownMeanwhile.size())));

    const QImage blurred = blur->picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(blurred.devicePixelRatio(), 2.0);
    EXPECT_EQ(blurred.deviceIndependentSize(), QSizeF(window.size()));
    // Blurred from the frame the window showed (dark stripes), not from the window painted
    // again (light ones).
    EXPECT_NEAR(meanGray(frame), darkStripes, 10.0);
    EXPECT_NEAR(meanGray(blurred), meanGray(frame), 10.0);
    EXPECT_TRUE(ProgressOverlay::current()->paintsBackdrop());
    overlay.hide();
}
