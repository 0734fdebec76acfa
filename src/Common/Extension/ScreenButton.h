#pragma once

#include <QtGlobal>
#include <functional>

class AnchorLayout;
class Button;
class QColor;
class QObject;
class QString;
class QWidget;

namespace ScreenHelpers {

// A screen's button: its action plays the strong haptic, runs only while `screen` lives
// (the button holds it weakly) and the button shrinks and fades while pressed.
Button *makeButton(const QObject *screen, std::function<void()> action);

// The app's main call to action: a filled pill 55 points high (× the layout scale) with
// its title in bold 16 (× the layout scale). The caller places it.
inline constexpr qreal pillButtonHeight = 55;
inline constexpr qreal pillButtonFontSize = 16;
Button *makePillButton(const QObject *screen, const QString &title, std::function<void()> action);

// Floats `button` (a child of the layout's view) over the bottom of a scrolling page:
// `sideInset` in from both sides, pill high, 16 points (× the layout scale) above the safe
// area. Nothing lies behind it: the page scrolls under it and shows around and below it.
inline constexpr qreal floatingButtonBottom = 16;
void pinFloatingButton(AnchorLayout &layout, Button *button, qreal sideInset);

// A secondary action beside picture buttons: the title in bold 14 on a faint capsule,
// 24 points round, with room of 24 at the sides and 16 above and below.
Button *makeCapsuleButton(const QObject *screen, const QString &title, const QColor &titleColour,
                          std::function<void()> action);

// Such a button showing only the named picture, `side` points square; its object name is
// the picture's name followed by "Button".
Button *makeImageButton(const QObject *screen, const QString &imageName, int side,
                        std::function<void()> action);

} // namespace ScreenHelpers
