#include "LoggingViewController.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "WindowTouches.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A navigation controller whose gate can be closed, as one that refuses the drag while a
// push is still running.
class GatedNavigation : public NavigationController
{
public:
    using NavigationController::NavigationController;
    bool interactivePopShouldBegin() const override
    {
        return open && NavigationController::interactivePopShouldBegin();
    }
    bool open = true;
};

class EdgeSwipe : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        navigation = new GatedNavigation(new LoggingViewController(QStringLiteral("root"), log));
        window.setRootViewController(navigation);
        window.show();
    }
    void TearDown() override { Animator::shared().setInstant(false); }

    QWidget *content()
    {
        return navigation->view()->findChild<QWidget *>(QStringLiteral("navigationContent"));
    }

    // Drags slowly (over a second, by the events' own times) from x0 to x1 across the
    // middle of the content, through the window.
    void drag(int x0, int x1)
    {
        QWidget *area = content();
        const qreal y = area->height() / 2.0;
        WindowTouches touches(area);
        quint64 time = ++m_clock * 10000;
        touches.press({qreal(x0), y}, time);
        for (int step = 1; step <= 10; ++step) {
            touches.move({x0 + (x1 - x0) * step / 10.0, y}, time += 100);
        }
        touches.release({qreal(x1), y}, time += 100);
    }

    quint64 m_clock = 0;

    QStringList log;
    Window window;
    GatedNavigation *navigation = nullptr;
};

} // namespace

TEST_F(EdgeSwipe, PopsOnlyWhenTheGateAllowsAndThereIsAScreenBelow)
{
    const int width = window.width();
    drag(5, width - 40);
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "nothing to pop on the root";

    const struct
    {
        const char *what;
        bool open;
        int from;
        int to;
        qsizetype screensAfter;
    } cases[] = {
        {"closed gate", false, 5, 300, 2},
        {"drag that starts away from the edge", true, 120, 380, 2},
        {"short drag falls back", true, 5, 60, 2},
        {"long drag pops", true, 5, 300, 1},
    };
    for (const auto &c : cases) {
        if (navigation->viewControllers().size() == 1) {
            navigation->pushViewController(new LoggingViewController(QStringLiteral("top"), log), false);
        }
        navigation->open = c.open;
        drag(c.from, c.to);
        EXPECT_EQ(navigation->viewControllers().size(), c.screensAfter) << c.what;
        EXPECT_FALSE(navigation->isTransitioning()) << c.what;
    }
}

// A press at the leading edge arms the swipe back, yet a drag towards that edge can never
// be one: a strip under it scrolls as it does from further in. A drag away from the edge
// stays the swipe's.
TEST_F(EdgeSwipe, ADragTheSwipeCannotUseGoesOnToTheStripUnderIt)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool mirrored = direction == Qt::RightToLeft;
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        window.setLayoutDirection(direction);
        const int width = window.width();
        // From `inset` points inside the leading edge, `by` points towards it.
        const auto leading = [width, mirrored](int inset) { return mirrored ? width - inset : inset; };
        const auto towardsEdge = [mirrored](int by) { return mirrored ? by : -by; };
        const struct
        {
            const char *what;
            int from;
            int to;
            bool stripScrolls;
            qsizetype screensAfter;
        } cases[] = {
            {"from the edge towards it", leading(5), leading(5) + towardsEdge(120), true, 2},
            {"from further in towards the edge", leading(60), leading(60) + towardsEdge(50), true, 2},
            {"from the edge away from it: the swipe", leading(5), leading(5) - towardsEdge(300), false, 1},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            auto *top = new LoggingViewController(QStringLiteral("top"), log);
            navigation->pushViewController(top, false);
            auto *strip = new ScrollView(top->view());
            strip->setGeometry(top->view()->rect());
            strip->setContentSize({3.0 * width, qreal(top->view()->height())});
            strip->show();
            const QPointF rest = strip->contentOffset();

            drag(c.from, c.to);
            EXPECT_EQ(navigation->viewControllers().size(), c.screensAfter);
            if (c.screensAfter == 2) {
                EXPECT_EQ(strip->contentOffset() != rest, c.stripScrolls);
                navigation->popViewController(false);
            }
        }
    }
}

TEST_F(EdgeSwipe, EscapePopsTheTopScreen)
{
    navigation->pushViewController(new LoggingViewController(QStringLiteral("top"), log), false);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}
