#pragma once

#include <QColor>

// The app's named colours. The app always runs in the dark appearance, so each
// name holds its dark value.
namespace Palette {

// Behind every screen and the navigation bar: near-black, so pictures stand out.
inline const QColor primaryBackground{0x0D, 0x0D, 0x10};

} // namespace Palette
