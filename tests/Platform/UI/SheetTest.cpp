#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/PresentationLayer.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class Sheet : public testing::Test
{
protected:
    void SetUp() override
    {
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
        return window.findChild<PresentationLayer *>();
    }

    // Drags the sheet down by `distance` points over `milliseconds`.
    void drag(PresentationLayer *layer, int distance, int milliseconds)
    {
        QWidget *container = layer->container();
        const QPoint start(container->width() / 2, 40);
        // The events carry their own times, so the drag's speed does not depend on the clock,
        // and screen positions taken before the sheet starts to move, as a real pointer's are.
        const QPointF origin = container->mapToGlobal(QPointF(0, 0));
        const auto send = [container, origin](QEvent::Type type, QPointF at, quint64 time) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, origin + at, button, held, Qt::NoModifier);
            event.setTimestamp(time);
            QApplication::sendEvent(container, &event);
        };
        const quint64 startTime = 1000;
        send(QEvent::MouseButtonPress, start, startTime);
        const int steps = 5;
        for (int step = 1; step <= steps; ++step) {
            send(QEvent::MouseMove, QPointF(start.x(), start.y() + distance * step / double(steps)),
                 startTime + quint64(milliseconds * step / steps));
        }
        send(QEvent::MouseButtonRelease, QPointF(start.x(), start.y() + distance),
             startTime + quint64(milliseconds));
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
        drag(layer, int(height * c.share), c.milliseconds);
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes) << c.what;
        if (!c.closes) {
            EXPECT_EQ(layer->container()->y(), window.safeAreaInsets().top() + 10) << c.what;
            EXPECT_DOUBLE_EQ(layer->backdropAlphaNow(), PresentationLayer::backdropAlpha) << c.what;
            root->dismiss(false);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Sheet, TheBackdropLightensAsTheSheetIsDraggedDown)
{
    PresentationLayer *layer = presentSheet();
    QWidget *container = layer->container();
    QTest::mousePress(container, Qt::LeftButton, {}, QPoint(100, 40));
    const QPointF at(100, 40 + container->height() / 4);
    QMouseEvent move(QEvent::MouseMove, at, container->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(container, &move);
    EXPECT_NEAR(layer->backdropAlphaNow(), PresentationLayer::backdropAlpha * 0.75, 0.02);
}

// A tablet's sheet is a card that leaves the screen behind in sight at both sides: the
// backdrop darkens even a white control there until it recedes.
TEST(TabletSheet, TheScreenBehindRecedesAtTheSheetsSides)
{
    Animator::shared().setInstant(true);
    Window window(DeviceProfile::tablet());
    auto *root = new ViewController;
    window.setRootViewController(root);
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
    EXPECT_LE(qGray(shown.pixel(besideTheSheet * shown.devicePixelRatio())), 255 * 0.45);
    Animator::shared().setInstant(false);
}
