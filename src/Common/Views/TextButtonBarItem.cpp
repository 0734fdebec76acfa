/*
 * Builds the done button on the plain bar style: a localized title in medium 14-point type and the
 * primary text colour, with 8 points of padding on every side.
 */
#include "TextButtonBarItem.h"

#include "BarButtons.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controls/Button.h"

TextButtonBarItem::TextButtonBarItem(std::function<void()> action)
    : m_action(std::move(action))
{}

std::shared_ptr<const BarItem> TextButtonBarItem::done(std::function<void()> action)
{
    return std::shared_ptr<const BarItem>(new TextButtonBarItem(std::move(action)));
}

Button *TextButtonBarItem::makeButton() const
{
    Button *button = BarButtons::plain();
    button->setTitle(localizedString(QStringLiteral("navBar.done")));
    button->setFont(AppFonts::medium(14));
    button->setTitleColor(AppColors::primaryTextColor());
    // The spacing constant is cut to whole points, because QMargins takes integers.
    const int padding = int(LayoutConstants::spacing8);
    button->setContentInsets(QMargins(padding, padding, padding, padding));
    return button;
}
