/*
 * Paints a solid colour whose top band fades in from transparent to that colour.
 */
#include "FadingBackdropView.h"

#include <QLinearGradient>
#include <QPainter>

FadingBackdropView::FadingBackdropView(const QColor &colour, qreal fadeHeight, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_fadeHeight(fadeHeight)
{}

void FadingBackdropView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The band is clamped to the widget's height: a 20-point view with a fade of 40 is all
    // gradient, and the solid fill below it has zero height.
    const qreal fade = std::min<qreal>(m_fadeHeight, height());
    QLinearGradient gradient(0.0, 0.0, 0.0, fade);
    QColor clear = m_colour;
    clear.setAlpha(0);
    gradient.setColorAt(0.0, clear);
    gradient.setColorAt(1.0, m_colour);
    painter.fillRect(QRectF(0.0, 0.0, width(), fade), gradient);
    painter.fillRect(QRectF(0.0, fade, width(), height() - fade), m_colour);
}
