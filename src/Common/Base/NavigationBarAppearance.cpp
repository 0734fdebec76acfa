/*
 * Styles a navigation bar with a caller-chosen background, the app's title font and text colour,
 * and large titles turned off; a null bar is ignored.
 */
#include "NavigationBarAppearance.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controllers/NavigationBar.h"

void applyAppearance(NavigationBar *bar, const QColor &backgroundColor)
{
    if (!bar) {
        return;
    }
    bar->setBackgroundColor(backgroundColor);
    bar->setTitleStyle(AppFonts::regular(16), AppColors::primaryTextColor());
    bar->setPrefersLargeTitles(false, AppFonts::bold(32));
}
