#pragma once

#include <QString>

class Button;

// The look that bar items share: plain buttons, and dimmed text buttons.
namespace BarButtons {

// Bar buttons get no press animation and no haptic feedback.
Button *plain();
// A title in the bar's text style: medium 14, the text colour at 40 %.
Button *text(const QString &title);

} // namespace BarButtons
