/*
 * Paints its BoxLook over its whole rect, background first and border over it, and repaints
 * whenever the look is replaced.
 */
#include "BoxView.h"

#include <QPainter>

BoxView::BoxView(const BoxLook &look, QWidget *parent)
    : QWidget(parent)
    , m_box(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoxView::setBoxLook(const BoxLook &look)
{
    m_box = look;
    update();
}

void BoxView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_box.paintBackground(painter, rect());
    m_box.paintBorder(painter, rect());
}
