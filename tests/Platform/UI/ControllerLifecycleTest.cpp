/*
 * Checks the order in which screens hear about loading, appearing and disappearing as they are
 * pushed and popped, presented and dismissed, and switched between in a tab bar. The Lifecycle
 * fixture makes animations instant for each test, shows the root in a Window, and gives every
 * screen one shared log. Each test compares what take() drains with the exact sequence the
 * transition should produce.
 */
#include "LoggingViewController.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown window whose animations finish at once, and one log for all its screens.
class Lifecycle : public testing::Test
{
protected:
    // The animator is shared, so TearDown turns instant mode back off to keep it from carrying
    // into other tests.
    void SetUp() override { Animator::shared().setInstant(true); }
    void TearDown() override { Animator::shared().setInstant(false); }

    // Each screen writes its events into the shared log, prefixed with the name given here, such
    // as "next.load".
    LoggingViewController *screen(const QString &name) { return new LoggingViewController(name, log); }

    // The log since the last call.
    QStringList take() { return std::exchange(log, {}); }

    void show(ViewController *root)
    {
        window.setRootViewController(root);
        window.show();
        // Drains the events from showing the root, so each test's checks start from an empty log.
        take();
    }

    // Declared before window, so members are destroyed in reverse order and the log is still alive
    // while the window and its screens are torn down.
    QStringList log;
    Window window;
};

} // namespace

TEST_F(Lifecycle, TheViewLoadsOnFirstAccessAfterTheScreenIsInItsContainer)
{
    LoggingViewController *root = screen(QStringLiteral("root"));
    auto *navigation = new NavigationController(root);
    // Building the navigation controller around the root neither logs anything nor loads the
    // root's view.
    EXPECT_TRUE(take().isEmpty());
    EXPECT_FALSE(root->isViewLoaded());

    show(navigation);
    LoggingViewController *next = screen(QStringLiteral("next"));
    EXPECT_FALSE(next->isViewLoaded());
    navigation->pushViewController(next, true);
    EXPECT_EQ(next->navigationController(), navigation);
    // Only the first entry is checked: the load comes before the appearance events that follow it.
    EXPECT_EQ(take().first(), QStringLiteral("next.load"));
}

TEST_F(Lifecycle, PushAndPopTellBothScreensInThePhonesOrder)
{
    auto *navigation = new NavigationController(screen(QStringLiteral("a")));
    show(navigation);

    // Runs the plain and the animated path. With instant animations both must give the same order,
    // and each round pops back to the lone root so the next round starts the same way.
    for (const bool animated : {false, true}) {
        navigation->pushViewController(screen(QStringLiteral("b")), animated);
        EXPECT_EQ(take(), (QStringList{QStringLiteral("b.load"), QStringLiteral("a.willDisappear"),
                                       QStringLiteral("b.willAppear"), QStringLiteral("a.didDisappear"),
                                       QStringLiteral("b.didAppear")}))
            << "animated " << animated;

        EXPECT_TRUE(navigation->popViewController(animated));
        EXPECT_EQ(take(), (QStringList{QStringLiteral("b.willDisappear"), QStringLiteral("a.willAppear"),
                                       QStringLiteral("b.didDisappear"), QStringLiteral("a.didAppear")}))
            << "animated " << animated;
    }
    // With only the root left, popping returns false and logs nothing.
    EXPECT_FALSE(navigation->popViewController(true)) << "the root is never popped";
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(Lifecycle, PresentAndDismissTellThePresenterOnlyWhenCoveredWholly)
{
    LoggingViewController *root = screen(QStringLiteral("root"));
    show(root);

    const struct
    {
        PresentationStyle style;
        QStringList presented;
        QStringList dismissed;
    } cases[] = {
        {PresentationStyle::fullScreen,
         {QStringLiteral("modal.load"), QStringLiteral("root.willDisappear"),
          QStringLiteral("modal.willAppear"), QStringLiteral("root.didDisappear"),
          QStringLiteral("modal.didAppear")},
         {QStringLiteral("modal.willDisappear"), QStringLiteral("root.willAppear"),
          QStringLiteral("modal.didDisappear"), QStringLiteral("root.didAppear")}},
        {PresentationStyle::sheet,
         {QStringLiteral("modal.load"), QStringLiteral("modal.willAppear"),
          QStringLiteral("modal.didAppear")},
         {QStringLiteral("modal.willDisappear"), QStringLiteral("modal.didDisappear")}},
    };
    // A full-screen modal covers the presenter, so root hears it disappear and appear again. A
    // sheet leaves root partly visible, so only the modal's own events are logged.
    for (const auto &c : cases) {
        LoggingViewController *modal = screen(QStringLiteral("modal"));
        modal->setModalPresentationStyle(c.style);
        bool presented = false;
        root->present(modal, true, [&] { presented = true; });
        // The completion has already run by the time present returns, because animations are
        // instant.
        EXPECT_TRUE(presented);
        EXPECT_EQ(take(), c.presented);
        EXPECT_EQ(root->presentedViewController(), modal);
        EXPECT_EQ(modal->presentingViewController(), root);

        bool dismissed = false;
        modal->dismiss(true, [&] { dismissed = true; });
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(take(), c.dismissed);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(Lifecycle, PresentingFromAScreenThatPresentsGoesOnTopOfTheTopmost)
{
    LoggingViewController *root = screen(QStringLiteral("root"));
    show(root);
    LoggingViewController *first = screen(QStringLiteral("first"));
    LoggingViewController *second = screen(QStringLiteral("second"));
    root->present(first, false);
    // root already presents first, so this presentation goes on top of first instead of replacing
    // it.
    root->present(second, false);

    EXPECT_EQ(first->presentedViewController(), second);
    EXPECT_EQ(second->presentingViewController(), first);

    // Dismissing from root removes the whole chain above it, including second on top.
    root->dismiss(false);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(take().contains(QStringLiteral("second.didDisappear")));
}

TEST_F(Lifecycle, ATabSwitchTellsTheOldAndTheNewTab)
{
    auto *tabs = new TabBarController;
    tabs->setViewControllers(
        {screen(QStringLiteral("one")), screen(QStringLiteral("two"))},
        {TabBar::Item{QStringLiteral("One"), {}}, TabBar::Item{QStringLiteral("Two"), {}}});
    show(tabs);

    tabs->setSelectedIndex(1);
    // The new tab's screen loads when first selected: after the old tab's willDisappear and before
    // its own willAppear.
    EXPECT_EQ(take(), (QStringList{QStringLiteral("one.willDisappear"), QStringLiteral("two.load"),
                                   QStringLiteral("two.willAppear"), QStringLiteral("one.didDisappear"),
                                   QStringLiteral("two.didAppear")}));
}

TEST_F(Lifecycle, OnlyTheUsersTapsAskAndTellAboutTabSelection)
{
    auto *tabs = new TabBarController;
    tabs->setViewControllers(
        {screen(QStringLiteral("one")), screen(QStringLiteral("two")), screen(QStringLiteral("three"))},
        {TabBar::Item{QStringLiteral("One"), {}}, TabBar::Item{QStringLiteral("Two"), {}},
         TabBar::Item{QStringLiteral("Three"), {}}});
    QList<int> asked;
    QList<int> told;
    tabs->shouldSelect = [&](int index) {
        asked << index;
        return index != 2;
    };
    tabs->didSelect = [&](int index) { told << index; };
    show(tabs);

    // A selection made in code skips both callbacks.
    tabs->setSelectedIndex(1);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(told.isEmpty());

    TabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(0).center());
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // shouldSelect refuses index 2, so the selection stays on 0 and didSelect hears only of the
    // accepted tap.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(2).center());
    EXPECT_EQ(tabs->selectedIndex(), 0) << "the refused tab is not selected";
    EXPECT_EQ(asked, (QList<int>{0, 2}));
    EXPECT_EQ(told, (QList<int>{0}));
}
