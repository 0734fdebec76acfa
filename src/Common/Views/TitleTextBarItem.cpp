/*
 * Maps each title case to its localization key and builds a plain bar button showing that text in
 * 32-point medium type, with no action.
 */
#include "TitleTextBarItem.h"

#include "BarButtons.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controls/Button.h"

QString TitleTextBarItem::titleKey() const
{
    switch (m_case) {
    case Case::generate:
        return QStringLiteral("generate.screenTitle");
    case Case::discover:
        return QStringLiteral("discover.screenTitle");
    case Case::myCollection:
        return QStringLiteral("myCollection.screenTitle");
    }
    // Only for a value outside the enum; the lookup then gets an empty key.
    return {};
}

Button *TitleTextBarItem::makeButton() const
{
    Button *button = BarButtons::plain();
    button->setTitle(localizedString(titleKey()));
    button->setFont(AppFonts::medium(32));
    button->setTitleColor(AppColors::primaryTextColor());
    return button;
}
