#pragma once

#include <QtGlobal>

// The spacing steps of every layout, in points.
namespace LayoutConstants {

inline constexpr qreal spacing4 = 4;
inline constexpr qreal spacing8 = 8; // between bar items; around button titles
inline constexpr qreal spacing12 = 12;
inline constexpr qreal spacing16 = 16;
inline constexpr qreal spacing20 = 20;
inline constexpr qreal spacing24 = 24; // the most used: between stacked inputs, side insets
inline constexpr qreal spacing28 = 28;
inline constexpr qreal spacing32 = 32;
inline constexpr qreal inputBarSideInset = 24;
inline constexpr qreal inputBarBottomInset = 12;
inline constexpr qreal inputBarHeight = 60;

// 1 on a phone; on a tablet the screen height / 852, so sizes grow with the screen.
qreal layoutScale();
// The device screen's height in points (852 on a phone).
qreal screenHeight();
// The same times 2 on a tablet, and 1 (not 2) on a phone.
qreal layoutScaleDouble();

} // namespace LayoutConstants
