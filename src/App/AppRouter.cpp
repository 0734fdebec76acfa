/*
 * Picks the window's first screen from the stored onboarding flag, then shows the window. On a
 * first launch it connects the start page's completion signal so the tabs replace the start page.
 * The router holds only a guarded pointer to the window.
 */
#include "AppRouter.h"

#include "Common/Base/BaseNavigationController.h"
#include "HomeTabBarController.h"
#include "Persistence/AppSettings.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Onboarding/StartPage/StartPageViewController.h"

AppRouter::AppRouter(Window *window)
    : m_window(window)
{}

void AppRouter::start()
{
    if (AppSettings::shared().hasCompletedOnboarding()) {
        m_window->setRootViewController(new HomeTabBarController);
    } else {
        auto *start = new StartPageViewController;
        // The first launch ends on the tabs.
        QObject::connect(start, &StartPageViewController::onboardingCompleted, m_window,
                         [this] { showHomeAfterOnboarding(); });
        auto *navigation = new BaseNavigationController(start);
        navigation->setNavigationBarHidden(true);
        m_window->setRootViewController(navigation);
    }
    m_window->show();
}

void AppRouter::showHomeAfterOnboarding()
{
    // Unlike the returning-user path in start, the tabs sit in a navigation stack here, whose bar
    // they hide when they appear.
    m_window->setRootViewController(new BaseNavigationController(new HomeTabBarController));
}
