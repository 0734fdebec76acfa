/*
 * Tests ProgressOverlayView, which lays a dimming, blurred layer over a host widget and shows the
 * shared ProgressOverlay ring with a status. `attach()` picks the host, `show()` puts up the ring
 * and the look it uses, and `hide()` takes both off and puts back the plain look. The fixture's
 * host is a 500-high band 100 points down the window, so by default the overlay covers only part
 * of it. TearDown dismisses any ring, delivers deferred deletes and resets the shared style, so no
 * test sees another's overlay or look.
 */
#include "Common/Views/ProgressOverlayView.h"

#include "Common/Extension/AppColors.h"
#include "InstantAnimations.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Effects/DimmingView.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The progress overlay and its look are shared by the whole app: each test starts with
// the plain look and no overlay, and leaves it so.
class ProgressOverlayViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        window.show();
        host->setGeometry(0, 100, window.width(), 500);
        host->show();
    }
    void TearDown() override
    {
        ProgressOverlay::dismiss();
        // Delivers the deletes the dismissal posted, so the ring is gone before the next test
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The plain look is a default-constructed Style, the same values `plain` expects in the
        // first test.
        ProgressOverlay::style() = ProgressOverlay::Style();
    }

    struct Look
    {
        QColor background;
        int radius;
        int thickness;
        QColor ring;
        QColor text;
    };
    // Only these five fields are compared; the text font is checked on its own, as something
    // `show()` leaves alone.
    static Look currentLook()
    {
        const ProgressOverlay::Style &style = ProgressOverlay::style();
        return {style.backgroundColor, style.ringRadius, style.ringThickness, style.ringColor,
                style.textColor};
    }
    static void expectLook(const Look &expected, const char *when)
    {
        const Look look = currentLook();
        EXPECT_EQ(look.background, expected.background) << when;
        EXPECT_EQ(look.radius, expected.radius) << when;
        EXPECT_EQ(look.thickness, expected.thickness) << when;
        EXPECT_EQ(look.ring, expected.ring) << when;
        EXPECT_EQ(look.text, expected.text) << when;
    }

    InstantAnimations instant;
    Window window;
    QWidget *host = new QWidget(&window);
};

} // namespace

TEST_F(ProgressOverlayViewTest, ShowsAWhiteRingOnAClearBoxAndPutsThePlainLookBack)
{
    const Look showing{Qt::transparent, 30, 4, AppColors::lightWhiteDarkWhite(),
                       AppColors::lightWhiteDarkWhite()};
    // The values of a default Style; `hide()` must put these back rather than whatever was set
    // before.
    const Look plain{Qt::white, 18, 2, Qt::black, Qt::black};
    // Set before showing, to check that hiding restores only the fields the overlay changes.
    ProgressOverlay::style().textFont.setPixelSize(19);

    // A second round shows the first hide left nothing behind that changes the next showing.
    for (const char *when : {"first showing", "next showing"}) {
        ProgressOverlayView overlay;
        overlay.attach(host);
        overlay.show(QStringLiteral("Creating your picture"));
        expectLook(showing, when);
        ASSERT_NE(ProgressOverlay::current(), nullptr) << when;
        // The ring is placed on the window itself, not on the host it covers.
        EXPECT_EQ(ProgressOverlay::current()->parentWidget(), &window) << when;
        EXPECT_EQ(ProgressOverlay::current()->status(), QStringLiteral("Creating your picture")) << when;

        overlay.hide();
        EXPECT_EQ(ProgressOverlay::current(), nullptr) << when;
        expectLook(plain, when);
    }
    EXPECT_EQ(ProgressOverlay::style().textFont.pixelSize(), 19) << "what it does not set stays";
}

TEST_F(ProgressOverlayViewTest, ItsLayerTakesEveryClickOnTheHostUntilHidden)
{
    auto *button = new QPushButton(QStringLiteral("Generate"), host);
    button->setGeometry(20, 200, 200, 44);
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    // In window coordinates, as the clicks are sent to the window's handle and must land on the
    // button.
    const QPoint onButton = button->mapTo(&window, button->rect().center());
    ProgressOverlayView overlay;

    overlay.attach(host);
    overlay.show(overlay.loadingLabelText());
    DimmingView *layer = overlay.dimmingView();
    EXPECT_EQ(layer->parentWidget(), host);
    EXPECT_EQ(layer->geometry(), host->rect());
    // The layer adds no dimming colour of its own.
    EXPECT_EQ(layer->color().alpha(), 0) << "the blur alone darkens";
    EXPECT_EQ(layer->findChild<BlurView *>()->blurStyle(), BlurView::Style::dark);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onButton);
    EXPECT_EQ(clicked.count(), 0);

    overlay.hide();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onButton);
    // Once hidden, the same click reaches the button again.
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ProgressOverlayViewTest, HideTakesOffOnlyItsOwnLayer)
{
    // Two overlays on one host, neither ever shown, each with its own layer.
    auto first = std::make_unique<ProgressOverlayView>();
    auto second = std::make_unique<ProgressOverlayView>();
    first->attach(host);
    second->attach(host);
    QPointer<DimmingView> firstLayer = first->dimmingView();
    QPointer<DimmingView> secondLayer = second->dimmingView();

    first->hide();
    // After `hide()` the first layer is either already deleted or no longer a child of the host.
    EXPECT_TRUE(!firstLayer || firstLayer->parentWidget() != host);
    EXPECT_EQ(secondLayer->parentWidget(), host);

    // An overlay that goes away without hide() leaves its layer where it is.
    second.reset();
    // After the deferred deletes are delivered, the first layer is gone for good.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(firstLayer);
    ASSERT_TRUE(secondLayer);
    EXPECT_EQ(secondLayer->parentWidget(), host);
}

// Only when the host is the whole window does the ring paint the blurred picture as its own
// backdrop.
TEST_F(ProgressOverlayViewTest, OverTheWholeWindowTheRingPaintsTheFrostedPictureItself)
{
    // Over part of the window the frosted layer cannot stand for all the ring covers.
    for (const bool wholeWindow : {false, true}) {
        SCOPED_TRACE(wholeWindow ? "over the whole window" : "over part of it");
        host->setGeometry(wholeWindow ? window.rect() : QRect(0, 100, window.width(), 500));
        ProgressOverlayView overlay;
        overlay.attach(host);
        overlay.show(QStringLiteral("Creating your picture"));
        auto *blur = overlay.dimmingView()->findChild<BlurView *>();
        ASSERT_NE(blur, nullptr);
        // The blur arrives later; processEvents then handles what followed it, so the ring has it
        // before the check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !blur->picture().isNull(); }));
        QCoreApplication::processEvents();

        ProgressOverlay *ring = ProgressOverlay::current();
        EXPECT_EQ(ring->paintsBackdrop(), wholeWindow);
        if (wholeWindow) {
            // The window as the user sees it is the same either way.
            const QImage byRing = window.grab().toImage();
            // Clearing the ring's backdrop and grabbing again must give the same image, so
            // painting it changes nothing the user sees.
            ring->setBackdrop({});
            EXPECT_EQ(window.grab().toImage(), byRing);
        }
        overlay.hide();
    }
}
