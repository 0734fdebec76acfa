#include "Platform/UI/Effects/ProgressOverlay.h"

#include "AnimationClock.h"
#include "Platform/UI/Animation/Animator.h"
#include "PrintTo.h"
#include "TestPictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The overlay and its style are shared by the whole app: each test starts with the
// default look and no overlay, and leaves it so.
class ProgressOverlayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        window.resize(393, 852);
        window.show();
    }
    void TearDown() override
    {
        ProgressOverlay::dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgressOverlay::style() = ProgressOverlay::Style();
        Animator::shared().setInstant(false);
    }

    QWidget window;
};

} // namespace

TEST_F(ProgressOverlayTest, StyleIsKeptBetweenShowingsAndTakenWhenAShowingStarts)
{
    ProgressOverlay::Style &style = ProgressOverlay::style();
    style.ringRadius = 30;
    style.ringThickness = 4;
    style.ringColor = Qt::white;
    style.textColor = Qt::white;
    style.backgroundColor = Qt::transparent;
    style.textFont.setPixelSize(17);

    ProgressOverlay::showStatus(&window, QStringLiteral("Creating"));
    ProgressOverlay *overlay = ProgressOverlay::current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ProgressOverlay::style().ringRadius, 30);
    EXPECT_EQ(ProgressOverlay::style().ringThickness, 4);
    EXPECT_EQ(ProgressOverlay::style().ringColor, QColor(Qt::white));
    EXPECT_EQ(ProgressOverlay::style().backgroundColor.alpha(), 0);
    EXPECT_EQ(ProgressOverlay::style().textFont.pixelSize(), 17);
    EXPECT_EQ(overlay->shownStyle().ringRadius, 30);

    // A change while it shows waits for the next showing.
    style.ringRadius = 18;
    EXPECT_EQ(overlay->shownStyle().ringRadius, 30);
    ProgressOverlay::showStatus(&window, QStringLiteral("Creating"));
    EXPECT_EQ(overlay->shownStyle().ringRadius, 18);
}

TEST_F(ProgressOverlayTest, ShowsOneOverlayOverTheWindowUntilDismissed)
{
    ProgressOverlay::showStatus(&window, QStringLiteral("Loading"));
    QPointer<ProgressOverlay> overlay = ProgressOverlay::current();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parentWidget(), &window);
    EXPECT_EQ(overlay->geometry(), window.rect());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->boxRect().center(), window.rect().center());

    ProgressOverlay::showStatus(&window, QStringLiteral("Almost there"));
    EXPECT_EQ(ProgressOverlay::current(), overlay);
    EXPECT_EQ(overlay->status(), QStringLiteral("Almost there"));
    EXPECT_EQ(window.findChildren<ProgressOverlay *>().size(), 1);

    window.resize(820, 1180);
    EXPECT_EQ(overlay->geometry(), window.rect());

    ProgressOverlay::dismiss();
    EXPECT_EQ(ProgressOverlay::current(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(overlay);
    // A second dismiss finds nothing to do.
    ProgressOverlay::dismiss();
}

TEST_F(ProgressOverlayTest, BoxGrowsWithItsTextAndWrapsLongText)
{
    ProgressOverlay::showStatus(&window, QString());
    const QRect ringOnly = ProgressOverlay::current()->boxRect();
    const int ringDiameter = 2 * ProgressOverlay::style().ringRadius + ProgressOverlay::style().ringThickness;
    EXPECT_EQ(ringOnly.size(), QSize(ringDiameter, ringDiameter) +
                                   2 * QSize(ProgressOverlay::padding, ProgressOverlay::padding));

    ProgressOverlay::showStatus(&window, QStringLiteral("Short"));
    const QRect shortText = ProgressOverlay::current()->boxRect();
    EXPECT_GT(shortText.height(), ringOnly.height());

    ProgressOverlay::showStatus(&window, QStringLiteral("A status text long enough that it has to wrap over "
                                                        "several lines to fit into the box"));
    const QRect longText = ProgressOverlay::current()->boxRect();
    EXPECT_LE(longText.width(), ProgressOverlay::maximumTextWidth + 2 * ProgressOverlay::padding);
    EXPECT_GT(longText.height(), shortText.height());
}

TEST_F(ProgressOverlayTest, LetsClicksThroughToWhatIsBelow)
{
    auto *button = new QPushButton(QStringLiteral("Below"), &window);
    button->setGeometry(
        QRect(QPoint(0, 0), QSize(120, 44)).translated(window.rect().center() - QPoint(60, 22)));
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    ProgressOverlay::showStatus(&window, QStringLiteral("Loading"));

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());

    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ProgressOverlayTest, RingTurnsWhileItShows)
{
    Animator::shared().setInstant(false);
    ProgressOverlay::showStatus(&window, QStringLiteral("Loading"));
    ProgressOverlay *overlay = ProgressOverlay::current();

    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->angle() > 0.0; }));

    QPointer<ProgressOverlay> leaving = overlay;
    ProgressOverlay::dismiss();
    // Gone, and with it its turning.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !leaving && !Animator::shared().isRunning(); }));
}

// The ring's frames are painted on a worker; until they come it is painted as it turns, and
// the two look the same. Frames of a look it has left are not used.
TEST_F(ProgressOverlayTest, RingLooksTheSameFromItsFramesAsPaintedAndTakesANewLooksFrames)
{
    Animator::shared().setInstant(false);
    AnimationClock clock;
    QImage still(window.size(), QImage::Format_RGB32);
    still.fill(QColor(40, 40, 60));
    ProgressOverlay::Style &style = ProgressOverlay::style();
    style.backgroundColor = Qt::transparent;
    style.ringRadius = 30;
    style.ringThickness = 4;
    style.ringColor = Qt::white;
    ProgressOverlay::showStatus(&window, QStringLiteral("Creating"));
    ProgressOverlay *overlay = ProgressOverlay::current();
    overlay->setBackdrop(still);

    for (const QColor &colour : {QColor(Qt::white), QColor(Qt::yellow)}) {
        SCOPED_TRACE(colour.name().toStdString());
        style.ringColor = colour;
        ProgressOverlay::showStatus(&window, QStringLiteral("Creating"));
        // Past the fade, to an angle between two frames.
        clock.advance(300);
        clock.advance(4);
        const QRect ring = overlay->ringRect();
        ASSERT_FALSE(overlay->paintsRingFrames());
        const QImage painted = overlay->grab(ring).toImage();
        EXPECT_GT(TestPictures::meanDifference(painted, still.copy(ring)), 1.0) << "no ring was painted";

        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->paintsRingFrames(); }));

        EXPECT_LT(TestPictures::meanDifference(overlay->grab(ring).toImage(), painted), 0.2);
    }
}

namespace {

// Counts its paints and keeps what each had to paint.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QRect> painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted.append(event->rect());
        QPainter(this).fillRect(event->rect(), Qt::darkCyan);
    }
};

} // namespace

TEST_F(ProgressOverlayTest, WhileItWaitsOnlyTheRingIsPaintedAgain)
{
    Animator::shared().setInstant(false);
    auto *below = new PaintCounter(&window);
    below->setGeometry(window.rect());
    below->show();
    QImage still(window.size(), QImage::Format_RGB32);
    still.fill(Qt::darkBlue);
    // Without a backdrop what lies below shows through, and is painted again only where the
    // ring turns; with one, the overlay paints it and nothing below is painted again.
    for (const bool withBackdrop : {false, true}) {
        SCOPED_TRACE(withBackdrop ? "with a backdrop" : "without a backdrop");
        ProgressOverlay::showStatus(&window, QStringLiteral("Loading"));
        ProgressOverlay *overlay = ProgressOverlay::current();
        overlay->setBackdrop(withBackdrop ? still : QImage());
        EXPECT_EQ(overlay->paintsBackdrop(), withBackdrop);
        // Past the fade, which repaints the box.
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->angle() > 60.0 && overlay->angle() < 200.0; }));
        // Whatever the fade left to paint is painted now, before counting.
        window.repaint();
        below->painted.clear();
        const qreal angle = overlay->angle();

        EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->angle() > angle + 60.0; }));

        if (withBackdrop) {
            EXPECT_TRUE(below->painted.isEmpty()) << below->painted.size() << " paints below";
        } else {
            EXPECT_FALSE(below->painted.isEmpty());
            for (const QRect &rect : std::as_const(below->painted)) {
                EXPECT_TRUE(overlay->ringRect().contains(rect));
            }
        }
        ProgressOverlay::dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ProgressOverlayTest, BackdropGoesWhenDismissedOrNoLongerFits)
{
    ProgressOverlay::showStatus(&window, QStringLiteral("Loading"));
    QPointer<ProgressOverlay> overlay = ProgressOverlay::current();
    QImage still(window.size(), QImage::Format_RGB32);
    still.fill(Qt::darkBlue);
    overlay->setBackdrop(still);
    ASSERT_TRUE(overlay->testAttribute(Qt::WA_OpaquePaintEvent));

    // A window of another size: the picture no longer stands for what lies below.
    window.resize(window.width() + 40, window.height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(overlay->paintsBackdrop());
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_OpaquePaintEvent));

    still = QImage(window.size(), QImage::Format_RGB32);
    still.fill(Qt::darkBlue);
    overlay->setBackdrop(still);
    ASSERT_TRUE(overlay->paintsBackdrop());
    Animator::shared().setInstant(false);
    ProgressOverlay::dismiss();
    // The ring fades over what lies below.
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->paintsBackdrop());
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_OpaquePaintEvent));
}

// Once dismissed, the overlay fades its box out and goes: the window paints again all it
// uncovers as the fade starts, and after that nothing outside the box's place.
TEST_F(ProgressOverlayTest, AfterItsFadeStartsOnlyWhereItsBoxWasIsPaintedAgain)
{
    Animator::shared().setInstant(false);
    auto *below = new PaintCounter(&window);
    below->setGeometry(window.rect());
    below->show();
    ProgressOverlay::showStatus(&window, QStringLiteral("Loading"));
    QPointer<ProgressOverlay> overlay = ProgressOverlay::current();
    const QRect box = overlay->boxRect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->angle() > 60.0; }));

    ProgressOverlay::dismiss();
    window.repaint();
    below->painted.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay; }));
    // A paint of the box's middle, which takes along whatever the overlay's going left.
    const qsizetype paints = below->painted.size();
    window.update(QRect(box.center(), QSize(1, 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return below->painted.size() > paints; }));
    for (const QRect &rect : std::as_const(below->painted)) {
        EXPECT_TRUE(box.contains(rect))
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
}
