#pragma once

// How a presented screen is shown:
// - fullScreen covers the window and slides up from the bottom;
// - sheet slides up over a dimmed backdrop, a little below the top, and can be dragged down to close;
// - custom fills the window without chrome: the presented screen draws itself and brings
//   its own animation in and out (ViewController::animateCustomTransition), as pop-ups
//   and alerts do.
enum class PresentationStyle
{
    fullScreen,
    sheet,
    custom
};
