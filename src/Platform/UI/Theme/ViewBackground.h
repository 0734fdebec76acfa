#pragma once

class QColor;
class QWidget;

namespace ViewBackground {

// Fills the view's background with the colour, as a view's background colour does on
// the phone; a colour with alpha blends over what lies behind.
void setColor(QWidget *view, const QColor &colour);

} // namespace ViewBackground
