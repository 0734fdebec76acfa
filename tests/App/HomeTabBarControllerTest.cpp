/*
 * Tests the home tab bar controller as the root of a navigation controller in a shown window: it
 * starts on the first of three tabs, logs analytics events only for selections the user makes, and
 * lays its tabs out as a centred group. The fixture makes animations instant, registers the named
 * colours and installs a recording analytics service before the window shows the tabs, so every
 * event they log lands in `analytics`. Taps go through `tap`, which clicks the tab bar itself, so
 * a selection takes the path a user's click takes rather than `setSelectedIndex`.
 */
#include "App/HomeTabBarController.h"

#include "Common/Extension/AppColors.h"
#include "Localization/Localization.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/Discover/DiscoverViewController.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class HomeTabs : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        window.setRootViewController(new NavigationController(tabs));
        window.show();
    }
    void TearDown() override { Animator::shared().setInstant(false); }

    void tap(int index)
    {
        // The click lands at the centre of the item's rectangle in the tab bar's own coordinates.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->itemRect(index).center());
    }

    Window window;
    HomeTabBarController *tabs = new HomeTabBarController;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

} // namespace

TEST_F(HomeTabs, StartsOnGenerateWithTheTabTitlesAndNoEvent)
{
    EXPECT_EQ(tabs->selectedIndex(), 0);
    ASSERT_EQ(tabs->tabBar()->items().size(), 3);
    EXPECT_EQ(tabs->tabBar()->items().at(1).title,
              localizedString(QStringLiteral("inspiration.screenTitle")));
    EXPECT_EQ(tabs->tabBar()->items().at(2).title, localizedString(QStringLiteral("myArt.screenTitle")));
    // Nothing is logged while the window first shows the tabs, although tab 0 is selected then.
    EXPECT_TRUE(analytics->logged.isEmpty());
    EXPECT_TRUE(tabs->navigationController()->isNavigationBarHidden());
    auto *discoverTab = qobject_cast<NavigationController *>(tabs->viewControllers().value(1));
    ASSERT_NE(discoverTab, nullptr);
    EXPECT_NE(qobject_cast<DiscoverViewController *>(discoverTab->topViewController()), nullptr);
}

TEST_F(HomeTabs, LogsOnlyTheUsersSelections)
{
    // A selection made from code is not the user's, so it must log nothing.
    tabs->setSelectedIndex(2);
    EXPECT_TRUE(analytics->logged.isEmpty());

    tap(1);
    tap(0);
    tap(0); // the selected tab again: logged again
    tap(2);
    // Four taps, four events, in tap order: tab 1 is discover, tab 0 generation (twice), tab 2 my
    // collection.
    EXPECT_EQ(analytics->events(),
              (QList<Event>{Event::discoverPageOpened, Event::generationPageOpened,
                            Event::generationPageOpened, Event::myCollectionPageOpened}));
    EXPECT_EQ(tabs->selectedIndex(), 2);
}

// The tabs stand side by side as a group in the middle of the bar, on a tablet's wide
// bar too, in the reading order of the language.
TEST_F(HomeTabs, TheTabsStandTogetherInTheMiddleOfTheBar)
{
    const struct
    {
        const char *what;
        DeviceProfile profile;
        Qt::LayoutDirection direction;
        // Expected x centres in pixels, checked within 1 pixel. The tabs sit 134 apart in every
        // case; on the tablet the group's middle is 410, and right to left swaps the ends, so tab
        // 0 moves from 276 to 544.
        int centres[3]; // of the tabs in their order
    } cases[] = {
        {"phone", DeviceProfile::phone(), Qt::LeftToRight, {62, 196, 330}},
        {"tablet", DeviceProfile::tablet(), Qt::LeftToRight, {276, 410, 544}},
        {"tablet right to left", DeviceProfile::tablet(), Qt::RightToLeft, {544, 410, 276}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window per case, so that its profile and direction hold before the tabs are laid
        // out.
        Window shown(c.profile);
        shown.setLayoutDirection(c.direction);
        auto *home = new HomeTabBarController;
        shown.setRootViewController(new NavigationController(home));
        shown.show();
        // Runs the pending layout requests so that `itemRect` gives the laid-out positions, not
        // those from before the first layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (int index = 0; index < 3; ++index) {
            EXPECT_NEAR(home->tabBar()->itemRect(index).center().x(), c.centres[index], 1) << index;
        }
    }
}
