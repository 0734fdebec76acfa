/*
 * Edits a copy of the view's palette and sets it back, one role per call.
 */
#include "ViewPalette.h"

#include <QWidget>

void ViewPalette::setColor(QWidget *view, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = view->palette();
    colours.setColor(role, colour);
    view->setPalette(colours);
}

void ViewPalette::setBackgroundColor(QWidget *view, const QColor &colour)
{
    // Without autofill the Window role is not painted.
    view->setAutoFillBackground(true);
    setColor(view, QPalette::Window, colour);
}
