#pragma once

#include <QColor>

// The app's named colours. The app always runs in the dark appearance, so each
// name holds its dark value.
namespace Palette {

// Behind every screen and the navigation bar: near-black, so pictures stand out.
inline const QColor primaryBackground{0x0D, 0x0D, 0x10};
// Main text and icons.
inline const QColor primaryTextColor{0xFF, 0xFF, 0xFF};
// Secondary text and placeholders.
inline const QColor secondaryTextColor{0x8E, 0x8E, 0x93};
// Behind the tab bar: a step lighter than the screens.
inline const QColor tabBarBackground{17, 17, 17};

} // namespace Palette
