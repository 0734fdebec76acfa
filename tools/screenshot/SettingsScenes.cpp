#include "SettingsScenes.h"

#include "App/HomeTabBarController.h"
#include "Persistence/AppSettings.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Lists/TableView.h"
#include "ScenePage.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Settings/ProfileViewController.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

ProfileViewController *showSettings(Window &window, bool haptics)
{
    AppSettings::shared().setEnableHaptics(haptics);
    HomeTabBarController *home = showHome(window, 0);
    auto *tab = qobject_cast<NavigationController *>(home->viewControllers().value(0));
    auto *generate = qobject_cast<GenerateViewController *>(tab->topViewController());
    generate->settingsDidTap();
    auto *navigation = qobject_cast<NavigationController *>(generate->presentedViewController());
    return qobject_cast<ProfileViewController *>(navigation->topViewController());
}

} // namespace

QList<ScreenshotScene> settingsScenes()
{
    return {
        {u"settings"_s, [](Window &window) { showSettings(window, true); }},
        {u"settings-haptics-off"_s, [](Window &window) { showSettings(window, false); }},
        {u"settings-footer"_s,
         [](Window &window) {
             TableView *table = showSettings(window, true)->profileTableView();
             QCoreApplication::processEvents();
             table->setContentOffset(table->maximumContentOffset());
         }},
    };
}
