#include "AppRouter.h"

#include "Common/Base/BaseNavigationController.h"
#include "HomeTabBarController.h"
#include "Persistence/AppSettings.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Placeholder/PlaceholderViewController.h"

AppRouter::AppRouter(Window *window)
    : m_window(window)
{}

void AppRouter::start()
{
    if (AppSettings::shared().hasCompletedOnboarding()) {
        m_window->setRootViewController(new HomeTabBarController);
    } else {
        // Until the first-launch pages exist, the start page's one button ends the first launch.
        auto *startPage = new PlaceholderViewController(
            QStringLiteral("getStarted.description"), QStringLiteral("start.getStarted"), [this] {
                AppSettings::shared().setHasCompletedOnboarding(true);
                showHomeAfterOnboarding();
            });
        auto *navigation = new BaseNavigationController(startPage);
        navigation->setNavigationBarHidden(true);
        m_window->setRootViewController(navigation);
    }
    m_window->show();
}

void AppRouter::showHomeAfterOnboarding()
{
    m_window->setRootViewController(new BaseNavigationController(new HomeTabBarController));
}

void AppRouter::openAppSettings()
{
    UrlOpener &opener = UrlOpener::shared();
    if (opener.canOpen(UrlOpener::appSettingsUrl)) {
        opener.open(UrlOpener::appSettingsUrl);
    }
}
