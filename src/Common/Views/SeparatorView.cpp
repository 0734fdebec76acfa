#include "SeparatorView.h"

#include "Platform/UI/Theme/ViewBackground.h"

SeparatorView::SeparatorView(const QColor &colour, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    ViewBackground::setColor(this, colour);
}
