/*
 * Turns on autofill and sets the Window palette role, which autofill paints behind the view.
 */
#include "ViewBackground.h"

#include <QPalette>
#include <QWidget>

void ViewBackground::setColor(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette colours = view->palette();
    colours.setColor(QPalette::Window, colour);
    view->setPalette(colours);
}
