/*
 * Builds the settings rows and holds the behaviour behind the haptics switch. buildTableViewModel
 * reads the texts and the haptics setting once, when it runs. Later, shownSwitchModel refreshes a
 * switch row's position through its readIsOn closure, and toggleHaptics writes the setting that
 * this closure reads.
 */
#include "ProfileViewControllerViewModel.h"

#include "Common/Extension/AppLinks.h"
#include "Common/Extension/Bundle.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/Haptics.h"
#include "ProfileTableViewCellModelRecords.h"

using namespace Qt::StringLiterals;

QList<ProfileViewControllerViewModel::Section> ProfileViewControllerViewModel::buildTableViewModel()
{
    // Fields in declaration order: the action, the title, the position at build time, the icon,
    // and a reader that shownSwitchModel calls each time the row is filled.
    const ProfileSwitchTableViewCellModel haptics{&ProfileViewControllerViewModel::toggleHaptics,
                                                  localizedString(u"profile.enableHaptics"_s),
                                                  AppSettings::shared().enableHaptics(), u"enableHaptics"_s,
                                                  [] { return AppSettings::shared().enableHaptics(); }};
    const Section services{
        LanguageProfileActionTableViewCellModel().type,
        ShareAppProfileActionTableViewCellModel().type,
        RateUsProfileActionTableViewCellModel().type,
        SwitchTableViewCellModel{{ProfileTableViewCellModel::Switch{{}, haptics}}}.type,
        FollowUsProfileActionTableViewCellModel().type,
        HelpProfileActionTableViewCellModel().type,
        PrivacyPolicyProfileActionTableViewCellModel().type,
        TermsAndConditionsProfileActionTableViewCellModel().type,
    };
    Section separated;
    // A line goes before every row except the first, so the 8 service rows become 15 entries with
    // 7 lines between them.
    for (const ProfileTableViewCellModel &row : services) {
        if (!separated.isEmpty()) {
            separated.append(LineProfileActionTableViewCellModel().type);
        }
        separated.append(row);
    }

    Section otherApps;
    // One AppStore row per other app, in the list's order, and an empty section when the list is
    // empty; the "get" text is uppercased for the current locale.
    for (const AppLinks::OtherApp &app : AppLinks::otherApps()) {
        otherApps.append(OtherAppsTableViewCellModel{
            {ProfileTableViewCellModel::AppStore{
                ProfileTableViewCellAction::appStore(app.storeAddress, app.name), app.name, app.subtitle,
                app.logoName, localizedUppercaseString(u"profile.appstore.get"_s)}}}
                             .type);
    }
    // The order matters: the other apps must come second to match the view controller's section
    // index 1.
    return {separated, otherApps};
}

void ProfileViewControllerViewModel::toggleHaptics()
{
    AppSettings &settings = AppSettings::shared();
    // The new value comes from the stored setting, not from the switch, because the action is not
    // told the switch's position.
    const bool enabled = !settings.enableHaptics();
    settings.setEnableHaptics(enabled);
    // Only turning haptics on plays an impact, so the user feels that they now work.
    if (enabled) {
        Haptics::shared().impactOccurred(Haptics::ImpactStyle::heavy);
    }
}

ProfileSwitchTableViewCellModel
ProfileViewControllerViewModel::shownSwitchModel(const ProfileSwitchTableViewCellModel &row)
{
    ProfileSwitchTableViewCellModel shown = row;
    // A row with an empty readIsOn keeps the isOn it was built with.
    if (row.readIsOn) {
        shown.isOn = row.readIsOn();
    }
    return shown;
}

QString ProfileViewControllerViewModel::versionText()
{
    return localizedFormat(u"profile.version"_s, {Bundle::appVersion()});
}
