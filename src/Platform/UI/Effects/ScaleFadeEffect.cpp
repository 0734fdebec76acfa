/*
 * Draws its widget as a scaled, faded copy of its picture. When opacity and scale are both 1 it
 * draws the widget directly, and when either is zero or below it draws nothing.
 */
#include "ScaleFadeEffect.h"

#include <QPainter>

ScaleFadeEffect::ScaleFadeEffect(QObject *parent)
    : QGraphicsEffect(parent)
{}

void ScaleFadeEffect::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

void ScaleFadeEffect::setOpacity(qreal opacity)
{
    m_opacity = std::clamp<qreal>(opacity, 0.0, 1.0);
    update();
}

void ScaleFadeEffect::draw(QPainter *painter)
{
    if (m_opacity <= 0.0 || m_scale <= 0.0) {
        return;
    }
    if (m_opacity >= 1.0 && m_scale == 1.0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    // NoPad keeps the copy at the source's own bounds. Offset places it where the widget would
    // draw, and scaling about the bounds' centre keeps that point fixed.
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(centre);
    painter->scale(m_scale, m_scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, picture);
    painter->restore();
}
