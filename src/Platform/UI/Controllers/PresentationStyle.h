#pragma once

// How a presented screen is shown:
// - fullScreen covers the window and slides up from the bottom;
// - sheet slides up over a dimmed backdrop, a little below the top, and can be dragged down to close;
// - custom fills the window without chrome or animation: the presented screen draws and
//   animates itself (pop-ups, alerts).
enum class PresentationStyle
{
    fullScreen,
    sheet,
    custom
};
