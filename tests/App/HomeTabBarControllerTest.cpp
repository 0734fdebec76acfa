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
    EXPECT_TRUE(analytics->logged.isEmpty());
    EXPECT_TRUE(tabs->navigationController()->isNavigationBarHidden());
    auto *discoverTab = qobject_cast<NavigationController *>(tabs->viewControllers().value(1));
    ASSERT_NE(discoverTab, nullptr);
    EXPECT_NE(qobject_cast<DiscoverViewController *>(discoverTab->topViewController()), nullptr);
}

TEST_F(HomeTabs, LogsOnlyTheUsersSelections)
{
    tabs->setSelectedIndex(2);
    EXPECT_TRUE(analytics->logged.isEmpty());

    tap(1);
    tap(0);
    tap(0); // the selected tab again: logged again
    tap(2);
    EXPECT_EQ(analytics->events(),
              (QList<Event>{Event::discoverPageOpened, Event::generationPageOpened,
                            Event::generationPageOpened, Event::myCollectionPageOpened}));
    EXPECT_EQ(tabs->selectedIndex(), 2);
}
