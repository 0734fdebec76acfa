/*
 * Paints a BoxLook's rounded background and its inner border. Each is skipped when there is
 * nothing to draw, and the painter's state is restored after each.
 */
#include "BoxLook.h"

#include <QPainter>

QPainterPath BoxLook::shape(const QRectF &bounds) const
{
    QPainterPath path;
    path.addRoundedRect(bounds, cornerRadius, cornerRadius);
    return path;
}

void BoxLook::paintBackground(QPainter &painter, const QRectF &bounds) const
{
    if (!background.isValid() || background.alpha() == 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPath(shape(bounds));
    painter.restore();
}

void BoxLook::paintBorder(QPainter &painter, const QRectF &bounds) const
{
    if (borderWidth <= 0.0 || !borderColor.isValid()) {
        return;
    }
    // The stroke runs along the middle of the border, so the whole border stays inside.
    const qreal half = borderWidth / 2.0;
    // The radius shrinks with the inset so the stroke's curve follows the outer edge. Width 2 and
    // radius 8 give a rect inset by 1 with radius 7, and the radius never goes below zero.
    const qreal radius = std::max(0.0, cornerRadius - half);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(borderColor, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bounds.adjusted(half, half, -half, -half), radius, radius);
    painter.restore();
}
