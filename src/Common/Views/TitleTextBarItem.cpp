#include "TitleTextBarItem.h"

#include "BarButtons.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controls/Button.h"

namespace {

// The bar sets its items a little in from the screen's side; the large title stands
// further in, on a line with the content below it, on either side the language reads from.
constexpr int titleInset = int(LayoutConstants::spacing24) - NavigationBar::sideMargin;

} // namespace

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
    return {};
}

Button *TitleTextBarItem::makeButton() const
{
    Button *button = BarButtons::plain();
    button->setTitle(localizedString(titleKey()));
    button->setFont(AppFonts::medium(32));
    button->setTitleColor(AppColors::primaryTextColor());
    button->setContentInsets(QMargins(titleInset, 0, titleInset, 0));
    return button;
}
