#pragma once

#include <QPalette>

class QColor;
class QWidget;

// A view's colours, set one role at a time.
namespace ViewPalette {

void setColor(QWidget *view, QPalette::ColorRole role, const QColor &colour);

// Fills the view's background with the colour, as a view's background colour does on
// the phone; a colour with alpha blends over what lies behind.
void setBackgroundColor(QWidget *view, const QColor &colour);

} // namespace ViewPalette
