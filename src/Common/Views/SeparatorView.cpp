/*
 * A line fixed at one pixel high, filled with the given background colour.
 */
#include "SeparatorView.h"

#include "Platform/UI/Theme/ViewPalette.h"

SeparatorView::SeparatorView(const QColor &colour, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    ViewPalette::setBackgroundColor(this, colour);
}
