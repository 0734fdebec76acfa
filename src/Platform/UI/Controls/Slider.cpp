/*
 * Maps a float range onto a horizontal track whose travel is the widget width less one thumb
 * width, so the thumb never overhangs either end. thumbCentre turns a value into an x and valueAt
 * turns an x back into a value, both mirrored under right-to-left; painting and hit testing use
 * thumbRect, which is built from them. A press near the thumb records the pointer's offset from
 * its centre. Moves keep that offset, snap the value and emit valueChanged only when it changes,
 * and a release ends the drag.
 */
#include "Slider.h"

#include "Platform/UI/Window/InputRouter.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// The phone's track and drawn thumb.
constexpr qreal trackHeight = 4.0;
constexpr qreal drawnThumbDiameter = 28.0;
// A finger may land this far beside the thumb and still take it.
constexpr qreal grabMargin = 10.0;

} // namespace

Slider::Slider(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("slider"));
    // Its drags move the thumb (or the crop), never the page around it.
    InputRouter::setFollowsDrags(this);
}

void Slider::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum collapses the range to the minimum.
    m_maximum = std::max(minimum, maximum);
    m_value = std::clamp(m_value, m_minimum, m_maximum);
    update();
}

void Slider::setValue(float value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    update();
}

void Slider::setSnapInterval(float interval)
{
    // A negative interval becomes 0, which turns snapping off.
    m_interval = std::max(0.0F, interval);
}

float Slider::snappedValue(float raw) const
{
    // Example: interval 0.25 and raw 0.6 give 0.6 / 0.25 = 2.4, which rounds to 2 and yields 0.5.
    // The result is clamped afterwards because rounding can step past either end of the range.
    const float snapped = m_interval > 0.0F ? std::round(raw / m_interval) * m_interval : raw;
    return std::clamp(snapped, m_minimum, m_maximum);
}

void Slider::setThumbImage(const QImage &image)
{
    m_thumbImage = image;
    updateGeometry();
    update();
}

void Slider::setThumbColor(const QColor &color)
{
    m_thumbColor = color;
    update();
}

void Slider::setMinimumTrackColor(const QColor &color)
{
    m_minimumTrack = color;
    update();
}

void Slider::setMaximumTrackColor(const QColor &color)
{
    m_maximumTrack = color;
    update();
}

QSizeF Slider::thumbSize() const
{
    return m_thumbImage.isNull() ? QSizeF(drawnThumbDiameter, drawnThumbDiameter)
                                 : m_thumbImage.deviceIndependentSize();
}

qreal Slider::thumbCentre(float value) const
{
    const qreal span = m_maximum - m_minimum;
    const qreal fraction = span > 0.0 ? (value - m_minimum) / span : 0.0;
    const qreal half = thumbSize().width() / 2.0;
    // Example: width 228, thumb 28 and fraction 0.5 give 14 + 0.5 × 200 = 114, the middle. An
    // empty range puts the thumb at the minimum's end.
    const qreal fromLeft = half + fraction * (width() - 2.0 * half);
    return layoutDirection() == Qt::RightToLeft ? width() - fromLeft : fromLeft;
}

float Slider::valueAt(qreal centre) const
{
    const qreal half = thumbSize().width() / 2.0;
    const qreal travel = width() - 2.0 * half;
    const qreal fromLeft = layoutDirection() == Qt::RightToLeft ? width() - centre : centre;
    // Points beyond the travel clamp to the ends, and a widget no wider than the thumb gives the
    // minimum.
    const qreal fraction = travel > 0.0 ? std::clamp((fromLeft - half) / travel, 0.0, 1.0) : 0.0;
    return m_minimum + float(fraction) * (m_maximum - m_minimum);
}

QRectF Slider::thumbRect() const
{
    const QSizeF size = thumbSize();
    return {QPointF(thumbCentre(m_value) - size.width() / 2.0, (height() - size.height()) / 2.0), size};
}

QSize Slider::sizeHint() const
{
    // The phone's slider is 31 points high with its own thumb.
    return {120, std::max(31, int(std::ceil(thumbSize().height())))};
}

void Slider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const qreal centre = thumbCentre(m_value);
    const QRectF track(0.0, (height() - trackHeight) / 2.0, width(), trackHeight);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QRectF minimumSide = rightToLeft ? QRectF(QPointF(centre, track.top()), track.bottomRight())
                                           : QRectF(track.topLeft(), QPointF(centre, track.bottom()));
    const QRectF maximumSide = rightToLeft ? QRectF(track.topLeft(), QPointF(centre, track.bottom()))
                                           : QRectF(QPointF(centre, track.top()), track.bottomRight());
    const qreal radius = trackHeight / 2.0;
    painter.setBrush(m_maximumTrack);
    painter.drawRoundedRect(maximumSide, radius, radius);
    painter.setBrush(m_minimumTrack);
    painter.drawRoundedRect(minimumSide, radius, radius);

    const QRectF thumb = thumbRect();
    if (m_thumbImage.isNull()) {
        painter.setBrush(m_thumbColor);
        painter.drawEllipse(thumb);
    } else {
        painter.drawImage(thumb, m_thumbImage);
    }
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    const qreal x = event->position().x();
    const QRectF thumb = thumbRect();
    // Presses more than 10 points left or right of the thumb are ignored so they reach the parent;
    // the vertical position is not checked.
    if (event->button() != Qt::LeftButton || x < thumb.left() - grabMargin ||
        x > thumb.right() + grabMargin) {
        event->ignore();
        return;
    }
    // Keeping this offset stops the thumb from jumping to centre itself under the finger.
    m_grabOffset = x - thumb.center().x();
}

void Slider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_grabOffset) {
        return;
    }
    const float shown = snappedValue(valueAt(event->position().x() - *m_grabOffset));
    // Moves that snap to the current value neither repaint nor emit.
    if (shown == m_value) {
        return;
    }
    m_value = shown;
    update();
    emit valueChanged(shown);
}

void Slider::mouseReleaseEvent(QMouseEvent *)
{
    m_grabOffset.reset();
}
