/*
 * Returns the edit menu's four titles, each looked up afresh in the string table on every call.
 */
#include "EditMenuTexts.h"

#include "Localization/Localization.h"

using namespace Qt::StringLiterals;

EditMenu::Titles EditMenuTexts::localized()
{
    return {
        .cut = localizedString(u"editMenu.cut"_s),
        .copy = localizedString(u"editMenu.copy"_s),
        .paste = localizedString(u"editMenu.paste"_s),
        .selectAll = localizedString(u"editMenu.selectAll"_s),
    };
}
