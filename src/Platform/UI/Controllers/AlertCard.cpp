/*
 * Paints an alert card's rounded background in the shared look's card colour, read at every paint;
 * once an arrow tip is set, even at 0, the rounded part starts arrowHeight lower and a triangle
 * rises to the tip.
 */
#include "AlertCard.h"

#include "AlertController.h"
#include "AlertMetrics.h"

#include <QPainter>

using namespace AlertMetrics;

void AlertCard::setArrowTipX(int x)
{
    m_arrowTipX = x;
    update();
}

void AlertCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AlertController::look().card);
    if (!m_arrowTipX) {
        painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
        return;
    }
    painter.drawRoundedRect(rect().adjusted(0, arrowHeight, 0, 0), cornerRadius, cornerRadius);
    const qreal tip = *m_arrowTipX;
    // The base runs from tip − 26 to tip + 26 and sits one pixel inside the rounded part, so the
    // two shapes overlap.
    painter.drawPolygon(QPolygonF{QPointF(tip, 0), QPointF(tip + 2 * arrowHeight, arrowHeight + 1),
                                  QPointF(tip - 2 * arrowHeight, arrowHeight + 1)});
}
