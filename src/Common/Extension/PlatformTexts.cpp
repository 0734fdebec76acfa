/*
 * Looks up every string the platform layer shows and hands them to it in one pass: the edit menu's
 * titles, the URL opener's failure message and button, and the settings page's texts with its
 * language list. Each string is resolved when this runs, in the interface language current at that
 * moment.
 */
#include "PlatformTexts.h"

#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Platform/Services/SystemSettingsPage.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controls/EditMenu.h"

using namespace Qt::StringLiterals;

void PlatformTexts::install()
{
    // Uses the same keys as EditMenuTexts::localized.
    EditMenu::setTitles({
        .cut = localizedString(u"editMenu.cut"_s),
        .copy = localizedString(u"editMenu.copy"_s),
        .paste = localizedString(u"editMenu.paste"_s),
        .selectAll = localizedString(u"editMenu.selectAll"_s),
    });
    // The message shown when no handler takes a link, and the button that closes it.
    UrlOpener::setTexts({localizedString(u"url.cannotOpen"_s), localizedString(u"OK"_s)});

    // Each language in its own name, as the phone lists them.
    QList<SystemSettingsPage::Language> languages{
        {QString(), localizedString(u"systemSettings.deviceLanguage"_s)}};
    // The first entry, with an empty code, stands for following the device language; the app's
    // languages follow it in allCases order.
    for (const AppLanguage language : AppLanguage::allCases()) {
        languages.append({language.code(), localizedString(language.displayNameKey())});
    }
    // The two headers use the uppercase lookup; the failure texts reuse the app's Warning,
    // something-went-wrong and OK strings.
    SystemSettingsPage::setTexts({
        .title = localizedString(u"appName"_s),
        .accessHeader = localizedUppercaseString(u"systemSettings.access"_s),
        .camera = localizedString(u"systemSettings.camera"_s),
        .languageHeader = localizedUppercaseString(u"systemSettings.preferredLanguage"_s),
        .languages = languages,
        .restartNote = localizedString(u"systemSettings.restartNote"_s),
        .nextStartNote = localizedString(u"systemSettings.nextStartNote"_s),
        .restartFailed = localizedString(u"systemSettings.restartFailed"_s),
        .done = localizedString(u"Done"_s),
        .failureTitle = localizedString(u"Warning"_s),
        .failureMessage = localizedString(u"request.error.somethingWentWrong"_s),
        .ok = localizedString(u"OK"_s),
    });
}
