#pragma once

#include <QtGlobal>

class ImageView;
class QColor;
class QFont;
class QWidget;
class TruncatingLabel;

// The pieces the settings rows share.
namespace ProfileRowViews {

// Every row's content keeps this far from the row's sides.
inline constexpr qreal sideInset = 24;
// The rows' icons stand in one column this wide, so every row's text begins at the
// same place whatever the size of its icon.
inline constexpr int iconColumnWidth = 24;

// A row icon `side` points square, drawn as a template in the faint text colour.
ImageView *makeIcon(int side);
// The icon column holding `icon` in its middle.
QWidget *makeIconColumn(ImageView *icon);
// A one-line text that cuts what does not fit with "…".
TruncatingLabel *makeLabel(const QFont &font, const QColor &colour);
// Makes `content` fill `row`, as a cell's content view does.
void fill(QWidget *row, QWidget *content);

} // namespace ProfileRowViews
