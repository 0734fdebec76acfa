#pragma once

#include <QtGlobal>

class QPainter;
class QWidget;

namespace RowSeparator {

// Faint on the dark background, as the phone's own separators are.
inline constexpr qreal alpha = 0.15;

// The hairline along a table row's bottom edge, one device pixel high, starting `inset`
// in from the row's leading side.
void paint(QPainter &painter, const QWidget &row, qreal inset);

} // namespace RowSeparator
