#pragma once

// Where a pop-up stands: a card in the middle of the screen, which takes its content's
// size and rounds all four corners, or a sheet along the bottom edge, as wide as the
// screen, with its two top corners rounded.
enum class FNMPopupStyle
{
    center,
    bottomSheet
};
