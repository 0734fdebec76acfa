/*
 * Builds the first-launch scenes for the screenshot tool, each pairing a scene name with a
 * function that fills the given window. Every scene wraps its page in a navigation controller with
 * the bar hidden and makes that controller the window's root. The tutorial scenes reach later
 * pages by repeating the page's continue action. The loading scene turns instant animation off,
 * steps its count and fixes its views by hand, then turns instant animation back on.
 */
#include "OnboardingScenes.h"

#include "Common/Base/BaseNavigationController.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Effects/LottieView.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Onboarding/Loading/OnboardingLoadingViewController.h"
#include "Scenes/Onboarding/StartPage/StartPageViewController.h"
#include "Scenes/Onboarding/Tutorial/TutorialViewController.h"

using namespace Qt::StringLiterals;

namespace {

// Returns the navigation controller even though no scene here uses it; the page given becomes its
// first and only page.
BaseNavigationController *showFirstLaunch(Window &window, ViewController *page)
{
    auto *navigation = new BaseNavigationController(page);
    navigation->setNavigationBarHidden(true);
    window.setRootViewController(navigation);
    return navigation;
}

void showTutorialPage(Window &window, int page)
{
    auto *tutorial = new TutorialViewController;
    // A fresh view model is set before the page is shown, so each tutorial scene starts from its
    // first page.
    tutorial->viewModel = std::make_shared<TutorialViewControllerViewModel>();
    showFirstLaunch(window, tutorial);
    // The number of continue taps is the page index. Page 0 taps nothing, and page 2 taps twice,
    // so "onboarding-tutorial-3" shows the third page.
    for (int step = 0; step < page; ++step) {
        tutorial->continueTapped();
    }
}

} // namespace

QList<ScreenshotScene> onboardingScenes()
{
    return {
        {u"onboarding-start"_s, [](Window &window) { showFirstLaunch(window, new StartPageViewController); }},
        {u"onboarding-tutorial-1"_s, [](Window &window) { showTutorialPage(window, 0); }},
        {u"onboarding-tutorial-2"_s, [](Window &window) { showTutorialPage(window, 1); }},
        {u"onboarding-tutorial-3"_s, [](Window &window) { showTutorialPage(window, 2); }},
        {u"onboarding-loading"_s,
         [](Window &window) {
             // At rest every animation would end at once, and with it the first launch:
             // this one frame of the count is set by hand.
             Animator::shared().setInstant(false);
             auto *loading = new OnboardingLoadingViewController;
             showFirstLaunch(window, loading);
             // The count is stepped 42 times before the progress bar is set to 0.4 directly, so
             // both show a point partway through.
             for (int step = 0; step < 42; ++step) {
                 loading->increaseValue();
             }
             loading->loadingView()->setProgress(0.4);
             // Each direct child of the page's view is made fully opaque and unshifted, so the
             // frame does not wait on any entrance animation.
             for (QWidget *part : loading->view()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                 ViewAnimation::setAlpha(part, 1.0);
                 ViewAnimation::setTranslation(part, {});
             }
             // Turned back on before returning, so scenes that run after this one are not left
             // with instant mode off.
             Animator::shared().setInstant(true);
         }},
    };
}
