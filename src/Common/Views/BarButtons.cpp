/*
 * Makes bar buttons with the press animation turned off. Text buttons add a title in medium 14, in
 * the primary text colour at reduced alpha.
 */
#include "BarButtons.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/Button.h"

namespace {

// Text items are dimmed to 40 %.
constexpr qreal textAlpha = 0.4;

} // namespace

Button *BarButtons::plain()
{
    auto *button = new Button;
    button->setPressAnimated(false);
    return button;
}

Button *BarButtons::text(const QString &title)
{
    Button *button = plain();
    button->setTitle(title);
    button->setFont(AppFonts::medium(14));
    QColor color = AppColors::primaryTextColor();
    color.setAlphaF(textAlpha);
    button->setTitleColor(color);
    return button;
}
