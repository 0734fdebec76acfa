#include "Platform/UI/Lists/ScrollView.h"

#include "AnimationClock.h"
#include "ListPrintTo.h"
#include "Platform/UI/Animation/Animator.h"
#include "WindowTouches.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class ScrollViewFixture : public testing::Test
{
protected:
    void SetUp() override { Animator::shared().setInstant(true); }
    void TearDown() override
    {
        Animator::shared().setInstant(false);
        Animator::shared().setRecording(false);
    }

    // Screen positions are taken from where the widget was when the press began, as a
    // real pointer's are, even when the widget moves with what it scrolls.
    static void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, quint64 time,
                          std::optional<QPointF> origin = std::nullopt)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, origin.value_or(widget->mapToGlobal(QPointF())) + at, button, held,
                          Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(widget, &event);
    }

    // Drags on `widget` by `distance` in five steps over `milliseconds`, then holds still
    // for `holdMilliseconds` before letting go, through the window.
    static void drag(QWidget *widget, QPointF start, QPointF distance, int milliseconds, int holdMilliseconds)
    {
        WindowTouches(widget).drag(start, distance, 1000, milliseconds, holdMilliseconds);
    }

    // As from the window system: only such wheel events go on to the parent widget.
    static bool turnWheel(QWidget *widget, int notches)
    {
        QWheelEvent event(QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() would take the spontaneity away again.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(widget, &event);
        return event.isAccepted();
    }
};

} // namespace

TEST_F(ScrollViewFixture, OffsetsStayInsideTheContentAndItsInset)
{
    ScrollView view;
    view.resize(300, 400);
    view.setContentSize({600, 1000});
    view.setContentInset({10, 20, 30, 40});
    view.show();

    // At rest the content starts inside the inset.
    EXPECT_EQ(view.contentOffset(), QPointF(-10, -20));
    EXPECT_EQ(view.contentView()->pos(), QPoint(10, 20));
    const struct
    {
        QPointF asked;
        QPointF got;
    } cases[] = {
        {{-100, -100}, {-10, -20}},
        {{100, 200}, {100, 200}},
        {{5000, 5000}, {600 + 30 - 300, 1000 + 40 - 400}},
    };
    for (const auto &c : cases) {
        view.setContentOffset(c.asked);
        EXPECT_EQ(view.contentOffset(), c.got) << testing::PrintToString(c.asked);
    }

    // Content that fits does not move on that axis.
    view.setContentSize({200, 1000});
    view.setContentOffset({50, 0});
    EXPECT_EQ(view.contentOffset(), QPointF(-10, 0));
}

TEST_F(ScrollViewFixture, MirroredItRestsAtTheRightEndAndKeepsItsPlaceFromThere)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool mirrored = direction == Qt::RightToLeft;
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        ScrollView view;
        view.setLayoutDirection(direction);
        view.resize(300, 100);
        view.setContentSize({1000, 100});
        view.show();
        EXPECT_EQ(view.contentOffset().x(), mirrored ? 700 : 0);

        view.setContentSize({1500, 100});
        EXPECT_EQ(view.contentOffset().x(), mirrored ? 1200 : 0);

        view.setContentOffset({mirrored ? 1100.0 : 100.0, 0.0});
        view.setContentSize({2000, 100});
        EXPECT_EQ(view.contentOffset().x(), mirrored ? 1600 : 100);
    }
}

TEST_F(ScrollViewFixture, ADragMovesTheScrollViewThatCanFollowItAndGlidesWhenFlung)
{
    ScrollView page;
    page.resize(300, 400);
    page.setContentSize({300, 2000});
    auto *strip = new ScrollView(page.contentView());
    strip->setGeometry(0, 50, 300, 100);
    strip->setContentSize({1000, 100});
    page.show();

    const struct
    {
        const char *what;
        QPointF distance;
        int milliseconds;
        int hold;
        QPointF stripMoves;
        QPointF pageMoves;
    } cases[] = {
        {"sideways, held before letting go", {-120, 0}, 500, 200, {120, 0}, {0, 0}},
        {"upwards: the page follows", {0, -90}, 500, 200, {0, 0}, {0, 90}},
        {"downwards at the top: the page stays at its top", {0, 90}, 500, 200, {0, 0}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        strip->setContentOffset({});
        page.setContentOffset({});
        drag(strip, {150, 50}, c.distance, c.milliseconds, c.hold);
        EXPECT_EQ(strip->contentOffset(), c.stripMoves);
        EXPECT_EQ(page.contentOffset(), c.pageMoves);
    }

    // Let go while moving, the strip glides on past where the pointer stopped.
    strip->setContentOffset({});
    drag(strip, {150, 50}, {-100, 0}, 100, 0);
    EXPECT_GT(strip->contentOffset().x(), 100);
}

namespace {

// One finger position on its way up the page, at a time of the events' own.
struct Move
{
    quint64 time;
    qreal y;
};

// The distance a phone's scroll view glides on after a release at `speed` points per
// millisecond: the speed falls to 0.998 of itself each millisecond.
double phoneGlide(double speed)
{
    return speed / -std::log(0.998);
}

} // namespace

// Each row is a recorded drag: the press, the moves and the release, and how far the
// content glides on after the release.
TEST_F(ScrollViewFixture, AReleasedDragGlidesOnAtTheFingersSpeedOverItsLastMoments)
{
    ScrollView page;
    page.resize(300, 400);
    page.setContentSize({300, 20000});
    page.show();

    // Steady moves up of 10 points every 10 ms from y = 300, up to `until` ms.
    const auto steady = [](quint64 until, qreal pointsPerMillisecond = 1.0) {
        std::vector<Move> moves;
        for (quint64 time = 0; time <= until; time += 10) {
            moves.push_back({time, 300 - pointsPerMillisecond * qreal(time)});
        }
        return moves;
    };
    const struct
    {
        const char *what;
        std::vector<Move> moves; // the first is the press
        Move release;
        double glides;
    } cases[] = {
        {"let go with the last move", steady(100), {100, 200}, phoneGlide(1.0)},
        // Over the last 80 ms the finger went 75 points.
        {"let go 5 ms after the last move", steady(100), {105, 200}, phoneGlide(75.0 / 80.0)},
        {"let go 40 ms after the last move", steady(100), {140, 200}, phoneGlide(40.0 / 80.0)},
        {"rested 80 ms before letting go", steady(100), {180, 200}, 0.0},
        {"rested long before letting go", steady(100), {900, 200}, 0.0},
        // A move every 100 ms: the finger is taken to have gone straight between them.
        {"few moves, far apart",
         {{0, 300}, {100, 250}, {200, 200}},
         {205, 200},
         phoneGlide(0.5 * 75.0 / 80.0)},
        {"a slow drag", steady(300, 0.1), {300, 270}, phoneGlide(0.1)},
        {"a quick flick of a few moves",
         {{0, 300}, {10, 290}, {20, 260}, {30, 220}},
         {30, 220},
         phoneGlide(80.0 / 30.0)},
        {"a jerk is taken as 4000 points a second", steady(50, 10.0), {50, -200}, phoneGlide(4.0)},
        {"a release further on than the last move", steady(100), {110, 190}, phoneGlide(1.0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        page.setContentOffset({0, 5000});
        WindowTouches touches(&page);
        // Far apart in time from the row before.
        const quint64 start = 100000 * quint64(&c - cases + 1);
        touches.press({150, c.moves.front().y}, start);
        for (auto move = c.moves.begin() + 1; move != c.moves.end(); ++move) {
            touches.move({150, move->y}, start + move->time);
        }
        touches.release({150, c.release.y}, start + c.release.time);
        const double dragged = c.moves.front().y - c.release.y;
        EXPECT_NEAR(page.contentOffset().y() - 5000 - dragged, c.glides, 1.0);
    }
}

// The glide slows down as it goes, stops where the content ends, and a press anywhere
// inside stops it where it is.
TEST_F(ScrollViewFixture, AGlideSlowsDownStopsAtTheEndAndAPressStopsIt)
{
    Animator::shared().setInstant(false);
    AnimationClock clock;
    ScrollView page;
    page.resize(300, 400);
    page.setContentSize({300, 20000});
    auto *card = new QWidget(page.contentView());
    card->setGeometry(0, 0, 300, 20000);
    page.show();
    QSignalSpy ended(&page, &ScrollView::didEndScrollingAnimation);

    // A flick up at 2 points a millisecond.
    const auto flick = [&page](quint64 start) {
        WindowTouches(&page).drag({150, 300}, {0, -100}, start, 50, 0);
        return page.contentOffset().y();
    };
    page.setContentOffset({0, 1000});
    qreal previous = flick(1000);
    std::vector<qreal> steps;
    for (int frame = 0; frame < 4; ++frame) {
        clock.advance(200);
        steps.push_back(page.contentOffset().y() - previous);
        previous = page.contentOffset().y();
    }
    EXPECT_NEAR(steps.front(), 2.0 * (1.0 - std::pow(0.998, 200)) * phoneGlide(1.0), 1.0);
    for (size_t step = 1; step < steps.size(); ++step) {
        EXPECT_LT(steps[step], steps[step - 1]) << "it slows down";
        EXPECT_GT(steps[step], 0.0);
    }
    EXPECT_TRUE(page.isScrollAnimating());

    // A press on the content stops the glide where it is.
    WindowTouches(card).press({150, 150}, 5000);
    EXPECT_FALSE(page.isScrollAnimating());
    const qreal stopped = page.contentOffset().y();
    clock.advance(200);
    EXPECT_EQ(page.contentOffset().y(), stopped);
    WindowTouches(card).release({150, 150}, 5050);

    // Near the end it stops at the end, as soon as it gets there.
    page.setContentOffset({0, page.maximumContentOffset().y() - 300});
    ended.clear();
    flick(10000);
    clock.advance(400);
    EXPECT_EQ(page.contentOffset(), page.maximumContentOffset());
    EXPECT_FALSE(page.isScrollAnimating());
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(ScrollViewFixture, AWheelTurnsAStripSidewaysAndPassesOnWhatItCannotUse)
{
    ScrollView page;
    page.resize(300, 400);
    page.setContentSize({300, 2000});
    auto *strip = new ScrollView(page.contentView());
    strip->setGeometry(0, 50, 300, 100);
    strip->setContentSize({400, 100});
    page.show();

    EXPECT_TRUE(turnWheel(strip, 1));
    EXPECT_EQ(strip->contentOffset(), QPointF(48, 0));
    EXPECT_TRUE(turnWheel(strip, 3));
    EXPECT_EQ(strip->contentOffset(), QPointF(100, 0));
    // At its end the strip lets the page have the turn.
    turnWheel(strip, 1);
    EXPECT_EQ(page.contentOffset(), QPointF(0, 48));
}

TEST_F(ScrollViewFixture, AnimatedScrollsRunThroughTheAnimatorAndAPressStopsThem)
{
    ScrollView view;
    view.resize(300, 400);
    view.setContentSize({300, 3000});
    view.show();
    QSignalSpy ended(&view, &ScrollView::didEndScrollingAnimation);

    Animator::shared().setRecording(true);
    view.setContentOffset({0, 500}, true);
    ASSERT_EQ(Animator::shared().records().size(), 1);
    EXPECT_GT(Animator::shared().records().constFirst().duration, 0.0);
    EXPECT_EQ(view.contentOffset(), QPointF(0, 500));
    EXPECT_EQ(ended.size(), 1);

    // An animation already where it goes does not start.
    view.setContentOffset({0, 500}, true);
    EXPECT_EQ(Animator::shared().records().size(), 1);

    Animator::shared().setInstant(false);
    view.setContentOffset({0, 2000}, true);
    ASSERT_TRUE(view.isScrollAnimating());
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view.contentOffset().y() > 600; }));
    sendMouse(&view, QEvent::MouseButtonPress, {10, 10}, 1000);
    EXPECT_FALSE(view.isScrollAnimating());
    EXPECT_LT(view.contentOffset().y(), 2000);
    EXPECT_EQ(ended.size(), 1);
    sendMouse(&view, QEvent::MouseButtonRelease, {10, 10}, 1010);
}

TEST_F(ScrollViewFixture, ScrollsJustEnoughToShowARect)
{
    ScrollView view;
    view.resize(300, 400);
    view.setContentSize({300, 3000});
    view.show();
    view.setContentOffset({0, 1000});
    const struct
    {
        const char *what;
        QRectF rect;
        qreal offset;
    } cases[] = {
        {"already in view", {0, 1100, 300, 100}, 1000},
        {"below: its bottom comes to the bottom", {0, 1500, 300, 100}, 1200},
        {"above: its top comes to the top", {0, 700, 300, 100}, 700},
        {"taller than the view: its top comes to the top", {0, 1600, 300, 900}, 1600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        view.setContentOffset({0, 1000});
        view.scrollRectToVisible(c.rect, false);
        EXPECT_EQ(view.contentOffset(), QPointF(0, c.offset));
    }
}

// Content that scrolls up past the top edge fades out there into the colour behind the
// page, as under the phone's bars; at rest, and on a strip that only scrolls sideways,
// nothing covers the content's top.
TEST_F(ScrollViewFixture, ContentScrolledUpPastTheTopEdgeFadesIntoThePagesBackground)
{
    const QColor page(20, 20, 24);
    QWidget screen;
    screen.resize(300, 400);
    screen.setAutoFillBackground(true);
    screen.setPalette(QPalette(page));
    ScrollView view(&screen);
    view.setGeometry(0, 50, 300, 350);
    view.setContentSize(QSizeF(300, 2000));
    auto *content = new QWidget(view.contentView());
    content->setGeometry(0, 0, 300, 2000);
    content->setAutoFillBackground(true);
    content->setPalette(QPalette(Qt::white));
    screen.show();

    // The brightness of the content's row just under the page's top edge.
    const auto underTheEdge = [&view] {
        const QImage shown = view.grab(QRect(0, 0, view.width(), 2)).toImage();
        return qGray(shown.pixel(view.width() / 2, 0));
    };
    EXPECT_EQ(underTheEdge(), 255) << "at rest";

    const struct
    {
        qreal scrolled;
        int atMost;
        int atLeast;
    } cases[] = {
        {6.0, 230, 150},
        {200.0, qGray(page.rgb()) + 8, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scrolled);
        view.setContentOffset(QPointF(0, c.scrolled));
        EXPECT_LE(underTheEdge(), c.atMost);
        EXPECT_GE(underTheEdge(), c.atLeast);
    }
    // Further down the content shows as it is.
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(qGray(shown.pixel(150, 100)), 255);

    view.setContentOffset(QPointF(0, 0));
    EXPECT_EQ(underTheEdge(), 255) << "back at rest";
}
