/*
 * Paints the backdrop in its one colour and accepts every mouse press, so none passes beneath,
 * then runs the tap callback when one is set.
 */
#include "AlertBackdrop.h"

#include <QMouseEvent>
#include <QPainter>

AlertBackdrop::AlertBackdrop(QColor color, std::function<void()> tapped)
    : m_color(color)
    , m_tapped(std::move(tapped))
{}

void AlertBackdrop::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

void AlertBackdrop::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_tapped) {
        m_tapped();
    }
}
