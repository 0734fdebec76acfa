/*
 * Paints the bar from two values, its colour and its progress. Each setter stores its value and
 * asks for a repaint. paintEvent clips to a capsule, fills the track with the colour at
 * trackAlpha, then fills progressRect in the full colour.
 */
#include "HorizontalProgressBar.h"

#include "Common/Extension/AppColors.h"

#include <QPainter>
#include <QPainterPath>

HorizontalProgressBar::HorizontalProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_color(AppColors::lightWhiteDarkWhite())
{
    setObjectName(QStringLiteral("horizontalProgressBar"));
}

void HorizontalProgressBar::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void HorizontalProgressBar::setProgress(qreal progress)
{
    m_progress = progress;
    update();
}

QRectF HorizontalProgressBar::progressRect() const
{
    // Not clamped: the capsule cuts what runs past the end.
    return {0.0, 0.0, std::max(0.0, width() * m_progress), qreal(height())};
}

void HorizontalProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    QPainterPath capsule;
    // A radius of half the height turns each end into a half circle.
    capsule.addRoundedRect(bounds, bounds.height() / 2.0, bounds.height() / 2.0);
    painter.setClipPath(capsule);
    painter.fillRect(bounds, AppColors::withAlpha(m_color, trackAlpha));
    painter.fillRect(progressRect(), m_color);
}
