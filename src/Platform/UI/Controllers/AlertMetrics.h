#pragma once

// The measures of an alert and an action sheet, in points.
namespace AlertMetrics {

// The phone's alert is 270 points wide; an action sheet keeps 8 points from the sides.
// An alert's actions are 44 points high, a sheet's 57.
constexpr int alertWidth = 270;
constexpr int sheetMargin = 8;
constexpr int alertActionHeight = 44;
constexpr int sheetActionHeight = 57;
constexpr int cornerRadius = 14;
constexpr int separatorWidth = 1;
// A title keeps this much room from its button's sides.
constexpr int actionTitleMargin = 8;
// An alert's title and message keep this much room from the card's sides.
constexpr int textMargin = 16;
constexpr int textFieldHeight = 30;
constexpr int textFieldPadding = 4;
constexpr int textFieldCornerRadius = 7;
// A popover is as wide as the phone's, keeps this far from the window's sides, and its
// arrow is this tall and twice as wide.
constexpr int popoverWidth = 304;
constexpr int popoverMargin = 16;
constexpr int arrowHeight = 13;

} // namespace AlertMetrics
