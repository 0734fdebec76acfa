#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>

class QPainter;

// The progress overlay's turning ring, and one turn of it painted ahead as frames. The
// ring's stroke is a conical gradient, which Qt's raster engine splits over its global
// thread pool and waits for on the painting thread: painted each frame, it would wake that
// pool some 120 times a second. Drawing a ready frame is one small blend instead.
class RingFrames
{
public:
    // What the frames depend on: the ring itself, and the square it turns in, on the pixels
    // of the screen it shows on.
    struct Look
    {
        int radius = 0;
        int thickness = 0;
        QColor color;
        QSize square;   // in points
        QPointF centre; // in the square, which may put it between two pixels
        qreal devicePixelRatio = 1.0;

        bool operator==(const Look &) const = default;
    };

    // Frames of one turn, 3 degrees apart: a turn a second moves the ring 6 degrees a
    // frame at 60 frames a second, so a ring that stands at the nearest frame's angle turns
    // as smoothly as one painted at its exact angle.
    static constexpr int count = 120;
    // The app's rings take about 2 MB, 20 MB on a screen of triple density.
    static constexpr qint64 maximumBytes = 32 * 1024 * 1024;

    // The angle of the frame nearest to `angle`, from 0 to under 360 degrees: where a ring
    // at `angle` is shown, painted or from a frame alike.
    static qreal frameAngle(qreal angle);

    // Paints the ring with its head at `angle` degrees, at 12 o'clock at 0 and going
    // clockwise, around `centre`.
    static void paint(QPainter &painter, const QPointF &centre, const Look &look, qreal angle);

    // Paints the frames of one turn, each of the square's size on transparent: work for a
    // worker thread. A ring whose frames would take more than maximumBytes gets none, and
    // is painted as it turns.
    static RingFrames render(const Look &look);

    const Look &look() const { return m_look; }
    bool isEmpty() const { return m_frames.isEmpty(); }
    // The frame of frameAngle(angle); none when there are no frames.
    QImage frameAt(qreal angle) const;

private:
    Look m_look;
    QList<QImage> m_frames;
};
