#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The box a view draws itself in: a background, rounded corners that clip what the
// view draws inside, and a border drawn inside the bounds over the content, as a
// phone's view layer does.
struct BoxLook
{
    QColor background; // invalid: no background
    qreal cornerRadius = 0.0;
    qreal borderWidth = 0.0;
    QColor borderColor;

    // The rounded outline of bounds: the clip for the content.
    QPainterPath shape(const QRectF &bounds) const;
    void paintBackground(QPainter &painter, const QRectF &bounds) const;
    void paintBorder(QPainter &painter, const QRectF &bounds) const;
};
