/*
 * Paints the overlay's ring as a conical-gradient stroke and paints one turn of it ahead as
 * `count` images at evenly spaced angles. render() builds those images for one look; frameAt() and
 * frameAngle() both go through frameIndex(), so the frame picked for an angle and the angle
 * reported for it agree.
 */
#include "RingFrames.h"

#include <QConicalGradient>
#include <QPainter>
#include <cmath>

namespace {

// The ring's tail fades out over this share of a turn behind its head.
constexpr qreal tailShare = 0.8;

} // namespace

void RingFrames::paint(QPainter &painter, const QPointF &centre, const Look &look, qreal angle)
{
    // The conical gradient runs counter-clockwise, against the head: its start is the head
    // and its end the tail.
    QConicalGradient gradient(centre, 90.0 - angle);
    QColor tail = look.color;
    tail.setAlpha(0);
    gradient.setColorAt(0.0, look.color);
    gradient.setColorAt(tailShare, tail);
    gradient.setColorAt(1.0, tail);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(gradient), look.thickness));
    painter.drawEllipse(centre, look.radius, look.radius);
}

RingFrames RingFrames::render(const Look &look)
{
    RingFrames frames;
    frames.m_look = look;
    const QSize pixels = (QSizeF(look.square) * look.devicePixelRatio).toSize();
    // A ring over the byte budget gets no images but keeps its look. Example: a 44-point square at
    // ratio 3 is 132×132 pixels, and 132·132·4·120 is about 8.4 MB, under the 32 MB limit.
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() * 4 * count > maximumBytes) {
        return frames;
    }
    frames.m_frames.reserve(count);
    for (int index = 0; index < count; ++index) {
        QImage frame(pixels, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(look.devicePixelRatio);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, look.centre, look, 360.0 * index / count);
        painter.end();
        frames.m_frames.append(frame);
    }
    return frames;
}

namespace {

int frameIndex(qreal angle)
{
    const qreal turns = angle / 360.0;
    // Wraps any angle into one turn and rounds to the nearest frame. Example: −90 gives turns
    // −0.25 and fraction 0.75, so frame 90. The final % count folds a fraction near 1 back to
    // frame 0: 359° gives 119.67, which rounds to 120 and then becomes 0.
    return int(std::lround((turns - std::floor(turns)) * RingFrames::count)) % RingFrames::count;
}

} // namespace

qreal RingFrames::frameAngle(qreal angle)
{
    return 360.0 * frameIndex(angle) / count;
}

QImage RingFrames::frameAt(qreal angle) const
{
    return m_frames.isEmpty() ? QImage() : m_frames.at(frameIndex(angle));
}
