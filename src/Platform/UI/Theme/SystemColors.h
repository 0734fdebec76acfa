#pragma once

#include <QColor>

// The phone's own colours in its dark appearance, for the parts of the screen the
// system draws rather than the app: system buttons, the settings app's grouped lists.
namespace SystemColors {

inline const QColor tint{0x0A, 0x84, 0xFF};
inline const QColor groupedBackground{0x00, 0x00, 0x00};
inline const QColor groupedCell{0x1C, 0x1C, 0x1E};
inline const QColor separator{0x38, 0x38, 0x3A};
inline const QColor label{0xFF, 0xFF, 0xFF};
inline const QColor secondaryLabel{0xEB, 0xEB, 0xF5, 0x99};

} // namespace SystemColors
