/*
 * Builds screenshot scenes of the discover tab: the gallery, an example's page and the generate
 * screen after trying an example. showDiscover opens the home screen on tab 1 and digs the
 * discover controller out of that tab's navigation stack; showExample then opens one sample from
 * it the same way a tap on its card does. Each step that changes the screen is followed by settle
 * before the next step reads from it. Only the copy scene switches the shared Animator out of
 * instant mode, and it switches it back before it ends.
 */
#include "DiscoverScenes.h"

#include "App/HomeTabBarController.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"
#include "Scenes/Discover/DiscoverSampleArtModels.h"
#include "Scenes/Discover/DiscoverViewController.h"
#include "Scenes/Discover/DiscoverViewControllerCell.h"
#include "Scenes/DiscoverResult/DiscoverResultViewController.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryInputView.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

// Tab 1's controller is a navigation stack whose top is the discover controller; the casts assume
// that layout.
DiscoverViewController *showDiscover(Window &window)
{
    HomeTabBarController *home = showHome(window, 1);
    auto *tab = qobject_cast<NavigationController *>(home->viewControllers().value(1));
    auto *discover = qobject_cast<DiscoverViewController *>(tab->topViewController());
    settle();
    return discover;
}

// The example's page, opened from the gallery as a tap on its card opens it.
DiscoverResultViewController<TextToImageUserArtModel> *showExample(Window &window, int number)
{
    DiscoverViewController *discover = showDiscover(window);
    discover->openResult(discoverSampleArtModels().at(number - 1));
    auto *navigation = qobject_cast<NavigationController *>(discover->presentedViewController());
    settle();
    return dynamic_cast<DiscoverResultViewController<TextToImageUserArtModel> *>(
        navigation->topViewController());
}

} // namespace

QList<ScreenshotScene> discoverScenes()
{
    return {
        {u"discover"_s, [](Window &window) { showDiscover(window); }},
        {u"discover-scrolled"_s,
         [](Window &window) {
             // Scrolls to half the largest vertical offset, so the picture shows the middle of the
             // gallery.
             CollectionView *gallery = showDiscover(window)->discoverCollectionView();
             gallery->setContentOffset(QPointF(0, gallery->maximumContentOffset().y() / 2));
             settle();
         }},
        {u"discover-copied"_s,
         [](Window &window) {
             DiscoverViewController *discover = showDiscover(window);
             // The first card of the first section, whose copy button brings up the toast.
             auto *card = qobject_cast<DiscoverViewControllerCell *>(
                 discover->discoverCollectionView()->cellForItem({0, 0}));
             // The toast rises with its spring: picture it where it comes to rest.
             Animator::shared().setInstant(false);
             card->copyButton()->click();
             QElapsedTimer risen;
             risen.start();
             // Runs the event loop in 10-millisecond slices for 1.4 seconds so the real-time
             // animation can play out and the toast come to rest.
             while (risen.elapsed() < 1400) {
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
             }
             Animator::shared().setInstant(true);
         }},
        {u"discover-example-4x5"_s, [](Window &window) { showExample(window, 12); }},
        {u"discover-example-9x16"_s, [](Window &window) { showExample(window, 21); }},
        {u"discover-tried"_s, [](Window &window) { showExample(window, 6)->tryTapped(); }},
        {u"discover-tried-from-page-end"_s,
         [](Window &window) {
             // The generate page was left at its end; the tried prompt still shows.
             auto *example = showExample(window, 6);
             // The window's root is a navigation stack with the home controller on top, and tab 0
             // of home is the stack holding the generate screen.
             auto *home = qobject_cast<HomeTabBarController *>(
                 qobject_cast<NavigationController *>(window.rootViewController())->topViewController());
             auto *generate = qobject_cast<GenerateViewController *>(
                 qobject_cast<NavigationController *>(home->viewControllers().value(0))->topViewController());
             // Taps the size row first, which changes the page before it is scrolled to its end.
             generate->sizeInputView()->didTapSelectionRow();
             settle();
             StackScrollView *page = generate->contentScrollView();
             // Scrolled to the largest offset, so trying the example finds the generate page at
             // its bottom.
             page->setContentOffset(page->maximumContentOffset());
             example->tryTapped();
         }},
    };
}
