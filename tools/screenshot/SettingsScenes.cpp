/*
 * Builds the settings scenes the way the user reaches them: the home tab bar on its first tab, the
 * generate screen's settings tap, then the profile screen on top of the navigation it presents.
 * showSettings stores the haptics preference before anything is built and returns the profile
 * screen, so a scene can act on a row or scroll its table. One scene shares an opener that opens
 * nothing for its single action.
 */
#include "SettingsScenes.h"

#include "App/HomeTabBarController.h"
#include "Persistence/AppSettings.h"
#include "Platform/Services/UrlOpener.h"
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
    // This expects tab 0 to hold a navigation stack with the generate screen on top; qobject_cast
    // gives null for any other shape.
    auto *tab = qobject_cast<NavigationController *>(home->viewControllers().value(0));
    auto *generate = qobject_cast<GenerateViewController *>(tab->topViewController());
    generate->settingsDidTap();
    auto *navigation = qobject_cast<NavigationController *>(generate->presentedViewController());
    return qobject_cast<ProfileViewController *>(navigation->topViewController());
}

// A desktop without a web browser or mail program: nothing opens any address.
class NothingOpens : public UrlOpener
{
public:
    bool canOpen(const QUrl &) const override { return false; }
    void open(const QUrl &) override {}
};

} // namespace

QList<ScreenshotScene> settingsScenes()
{
    return {
        {u"settings"_s, [](Window &window) { showSettings(window, true); }},
        {u"settings-haptics-off"_s, [](Window &window) { showSettings(window, false); }},
        // The language row opens the phone's settings page for the app.
        {u"app-settings-page"_s,
         [](Window &window) {
             showSettings(window, true)->handleAction({ProfileTableViewCellAction::Case::Language});
         }},
        {u"link-cannot-open"_s,
         [](Window &window) {
             UrlOpener::setShared(std::make_unique<NothingOpens>());
             showSettings(window, true)->handleAction({ProfileTableViewCellAction::Case::PrivacyPolicy});
             // The shared opener is cleared right after the action, so the fixed one is not kept
             // for the scenes that follow.
             UrlOpener::setShared(nullptr);
         }},
        {u"settings-footer"_s,
         [](Window &window) {
             TableView *table = showSettings(window, true)->profileTableView();
             // The table lays out first, so its maximum offset reflects all its rows before the
             // scroll to the end.
             QCoreApplication::processEvents();
             table->setContentOffset(table->maximumContentOffset());
         }},
    };
}
