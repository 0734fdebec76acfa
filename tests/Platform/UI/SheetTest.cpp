/*
 * Tests the sheet style of modal presentation: a drag down either closes the sheet or springs it
 * back, the backdrop fades as the sheet moves down, and on a tablet the backdrop darkens the
 * screen beside the narrower sheet. Each test turns on the shared Animator's instant mode before
 * presenting, so presenting, dismissing and springing back are finished when the next line checks
 * them. Instant mode is turned off again afterwards.
 */
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/PresentationLayer.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "WindowTouches.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Sheet : public testing::Test
{
protected:
    void SetUp() override
    {
        // Instant mode is process-wide, so TearDown resets it for tests that expect real
        // animation.
        Animator::shared().setInstant(true);
        window.setRootViewController(root);
        window.show();
    }
    void TearDown() override { Animator::shared().setInstant(false); }

    PresentationLayer *presentSheet()
    {
        auto *sheet = new ViewController;
        sheet->setModalPresentationStyle(PresentationStyle::sheet);
        root->present(sheet, true);
        // present returns nothing, so the sheet's layer is looked up among the window's children;
        // findChild gives null if none exists, which callers assert against.
        return window.findChild<PresentationLayer *>();
    }

    // Drags the sheet down by `distance` points over `milliseconds`, from near its top.
    void drag(PresentationLayer *layer, int distance, int milliseconds)
    {
        // The gesture starts at the container's horizontal centre, 40 points below its top, begins
        // at time 1000 and lasts `milliseconds`, so the same distance can be a slow drag or a fast
        // flick.
        WindowTouches(layer->container())
            .drag(QPointF(layer->container()->width() / 2, 40), QPointF(0, distance), 1000, milliseconds, 0);
    }

    Window window;
    ViewController *root = new ViewController;
};

} // namespace

TEST_F(Sheet, ClosesWhenDraggedPastHalfItsHeightOrFlicked)
{
    const struct
    {
        const char *what;
        double share; // of the sheet's height
        int milliseconds;
        bool closes;
    } cases[] = {
        {"short slow drag springs back", 0.2, 600, false},
        {"past half its height", 0.6, 600, true},
        {"short fast flick", 0.15, 50, true},
    };
    for (const auto &c : cases) {
        PresentationLayer *layer = presentSheet();
        ASSERT_NE(layer, nullptr);
        const int height = layer->container()->height();
        // For example, a container 800 points high with share 0.6 is dragged 480 points.
        drag(layer, int(height * c.share), c.milliseconds);
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes) << c.what;
        if (!c.closes) {
            // A sheet that springs back rests 10 points below the window's top safe-area inset,
            // with the backdrop back at full alpha.
            EXPECT_EQ(layer->container()->y(), window.safeAreaInsets().top() + 10) << c.what;
            EXPECT_DOUBLE_EQ(layer->backdropAlphaNow(), PresentationLayer::backdropAlpha) << c.what;
            // Dismissed without animation so the next case presents onto a root with nothing
            // shown.
            root->dismiss(false);
        }
        // Runs pending deleteLater calls now, so a layer scheduled for deletion in this case is
        // gone before the next case's findChild.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Sheet, TheBackdropLightensAsTheSheetIsDraggedDown)
{
    PresentationLayer *layer = presentSheet();
    QWidget *container = layer->container();
    WindowTouches touches(container);
    touches.press(QPointF(100, 40), 1000);
    // A move of a quarter of the container's height should leave three quarters of the full
    // backdrop alpha, within 0.02.
    touches.move(QPointF(100, 40 + container->height() / 4), 1200);
    EXPECT_NEAR(layer->backdropAlphaNow(), PresentationLayer::backdropAlpha * 0.75, 0.02);
    // The touch ends back at its starting point, so the sheet is not dragged away.
    touches.release(QPointF(100, 40), 1400);
}

// A tablet's sheet is a card that leaves the screen behind in sight at both sides: the
// backdrop darkens even a white control there until it recedes.
TEST(TabletSheet, TheScreenBehindRecedesAtTheSheetsSides)
{
    // This test builds its own tablet window instead of using the fixture, so it switches instant
    // mode on and off itself.
    Animator::shared().setInstant(true);
    Window window(DeviceProfile::tablet());
    auto *root = new ViewController;
    window.setRootViewController(root);
    // A white filled root view means any darkness beside the sheet can only come from the
    // backdrop.
    root->view()->setAutoFillBackground(true);
    root->view()->setPalette(QPalette(Qt::white));
    window.show();
    auto *sheet = new ViewController;
    sheet->setModalPresentationStyle(PresentationStyle::sheet);
    root->present(sheet, true);
    auto *layer = window.findChild<PresentationLayer *>();
    ASSERT_NE(layer, nullptr);
    ASSERT_GT(layer->container()->x(), 0) << "the sheet is narrower than the window";

    const QImage shown = window.grab().toImage();
    const QPoint besideTheSheet(layer->container()->x() / 2, window.height() / 2);
    // The point is halfway across the strip left of the sheet; it is scaled by the device pixel
    // ratio because grab returns device pixels, and its grey must be at most 45% of 255, about
    // 114.
    EXPECT_LE(qGray(shown.pixel(besideTheSheet * shown.devicePixelRatio())), 255 * 0.45);
    Animator::shared().setInstant(false);
}
