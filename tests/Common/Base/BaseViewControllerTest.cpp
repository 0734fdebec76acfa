/*
 * Tests BaseViewController on a BaseNavigationController in a Window: the back item, the title and
 * bar items, where a large title sits, when a swipe back may begin, and background tasks as the
 * app goes inactive and active. Each test gets a fresh fixture with named colours registered and
 * animations instant, so pushes and pops are done by the next line. One test turns animations back
 * on so it can see a push while it is still running.
 */
#include "Common/Base/BaseViewController.h"

#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/TitleTextBarItem.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window/AppLifecycle.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "fakes/CallLog.h"
#include "fakes/FakeBackgroundTasks.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One window whose root is a navigation stack holding a single BaseViewController.
class BaseScreens : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registered before the window shows, so the screens' named colours resolve when they are
        // drawn.
        AppColors::registerNamedColors();
        // With instant animations a push or pop finishes inside the call, so the stack's size can
        // be checked right after it.
        Animator::shared().setInstant(true);
        window.setRootViewController(navigation);
        window.show();
    }
    // The Animator is shared, so the instant setting is turned off here or it would carry into
    // later tests.
    void TearDown() override { Animator::shared().setInstant(false); }

    Window window;
    // Made with the fixture and put in the window as its root by SetUp.
    BaseNavigationController *navigation = new BaseNavigationController(new BaseViewController);
};

} // namespace

TEST_F(BaseScreens, ThePushedScreensBackItemPopsItAndTheRootsDoesNothing)
{
    auto *pushed = new BaseViewController;
    // Pushed without animation, so the pushed screen's back item is already installed as its only
    // left item.
    navigation->pushViewController(pushed, false);
    ASSERT_EQ(pushed->navigationItem().leftBarButtonItems().size(), 1);
    auto *back = pushed->navigationItem().leftBarButtonItems().first()->findChild<Button *>();
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    // Clicking the back button pops the pushed screen and leaves only the root.
    EXPECT_EQ(navigation->viewControllers().size(), 1);

    auto *root = static_cast<BaseViewController *>(navigation->topViewController());
    // The root has nothing beneath it, so its back action must leave the stack as it is.
    root->backTapped();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(BaseScreens, TitleAndBarItemsReachTheNavigationItem)
{
    auto *screen = static_cast<BaseViewController *>(navigation->topViewController());
    screen->setTitle(QStringLiteral("Settings"));
    EXPECT_EQ(screen->navigationItem().title(), QStringLiteral("Settings"));

    screen->setRightBarButtonItems(BarItems{});
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems().size(), 1) << "an empty list is one empty row";
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItems().first()->findChildren<Button *>().isEmpty());

    auto *outside = new BaseViewController;
    outside->setRightBarButtonItems(BarItems{ImageBarItem::cancel()});
    EXPECT_TRUE(outside->navigationItem().rightBarButtonItems().isEmpty())
        << "kept, not installed, outside a stack";
    // Deleted by hand, because no window or stack holds it.
    delete outside;
}

// A tab's large title is as wide as its text, with nothing around it: it starts where
// the bar sets its items, 8 points in from the leading side, in either reading direction.
TEST_F(BaseScreens, ALargeTitleIsItsTextsSizeAtTheBarsSide)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        window.setLayoutDirection(direction);
        auto *screen = static_cast<BaseViewController *>(navigation->topViewController());
        screen->setLeftBarButtonItems(BarItems{TitleTextBarItem::make(TitleTextBarItem::Case::discover)});
        // Handles pending layout requests, so the bar has sized and placed the title before it is
        // measured and the window is grabbed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto *title = screen->navigationItem().leftBarButtonItems().first()->findChild<Button *>();
        ASSERT_NE(title, nullptr);
        // Within a point of its text's advance, so the button adds no padding around the text.
        EXPECT_NEAR(title->width(), QFontMetricsF(title->font()).horizontalAdvance(title->title()), 1.0);
        const QImage shown = window.grab().toImage();
        // The title's inked columns, across the bar below the status bar.
        const int top = window.profile().safeArea.top();
        // first and last become the leftmost and rightmost columns holding a pixel lighter than
        // 128 in the bar's 44-point band below the safe area.
        int first = -1;
        int last = -1;
        for (int x = 0; x < shown.width(); ++x) {
            for (int y = top; y < top + 44; ++y) {
                if (shown.pixelColor(x, y).lightness() > 128) {
                    first = first < 0 ? x : first;
                    last = x;
                    // One light pixel marks the column, so the rest of that column is not scanned.
                    break;
                }
            }
        }
        ASSERT_GE(first, 0) << "no title drawn";
        // The gap is measured from the side reading starts on. For example, in right to left with
        // a width of 393 and the last inked column at 384, the gap is 393 - 1 - 384 = 8.
        const int leadingGap = direction == Qt::LeftToRight ? first : shown.width() - 1 - last;
        // The first letter's own side bearing adds a point or two.
        EXPECT_GE(leadingGap, 8);
        // An 8-point inset plus up to three points of the first letter's side bearing.
        EXPECT_LE(leadingGap, 11);
    }
}

TEST_F(BaseScreens, TheSwipeBackWaitsForAPushToEnd)
{
    EXPECT_FALSE(navigation->interactivePopShouldBegin()) << "nothing below the root";
    // Real animations here, so the push is still running when the next line asks.
    Animator::shared().setInstant(false);
    QSignalSpy shown(navigation, &NavigationController::didShow);
    navigation->pushViewController(new BaseViewController, true);
    EXPECT_FALSE(navigation->interactivePopShouldBegin()) << "while the push runs";
    // didShow comes when the push's animation ends; the wait gives up after three seconds.
    ASSERT_TRUE(shown.wait(3000));
    EXPECT_TRUE(navigation->interactivePopShouldBegin());
}

TEST_F(BaseScreens, HoldsOneBackgroundTaskWhileInactiveAndNeverLeaksOne)
{
    // The fake becomes the shared BackgroundTasks, so the screen's begin and end calls go to the
    // CallLog; the raw pointer lets the test look at its open tasks after ownership has moved.
    auto tasks = std::make_unique<FakeBackgroundTasks>();
    FakeBackgroundTasks *fake = tasks.get();
    BackgroundTasks::setShared(std::move(tasks));
    auto *screen = static_cast<BaseViewController *>(navigation->topViewController());
    CallLog::shared().clear();

    AppLifecycle &lifecycle = AppLifecycle::shared();
    lifecycle.fireWillResignActive();
    // The second resign ends task 1 before it begins task 2, so the screen never holds two tasks
    // at once.
    lifecycle.fireWillResignActive(); // again before becoming active
    lifecycle.fireDidBecomeActive();
    EXPECT_EQ(CallLog::shared().calls(),
              (QStringList{QStringLiteral("tasks.begin(1)"), QStringLiteral("tasks.end(1)"),
                           QStringLiteral("tasks.begin(2)"), QStringLiteral("tasks.end(2)")}));
    // Once active again the screen keeps no task id.
    EXPECT_EQ(screen->backgroundTask(), BackgroundTasks::invalid);
    EXPECT_TRUE(fake->open.isEmpty());

    lifecycle.fireWillResignActive();
    // Expiring the open task must end it and clear the screen's id, with nothing left open.
    fake->expireAll();
    EXPECT_TRUE(fake->open.isEmpty()) << "the expiration ended its task";
    EXPECT_EQ(screen->backgroundTask(), BackgroundTasks::invalid);
    // Takes the fake out, so later tests do not log to it.
    BackgroundTasks::setShared(nullptr);
}
