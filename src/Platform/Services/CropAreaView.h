#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture fitted in the view with a rectangle over it that the user moves by
// dragging inside it and resizes by dragging its edges or corners. The rectangle starts
// at the whole picture and never leaves it. It belongs to the picture, not to the
// screen's reading direction: a right-to-left interface shows the same picture, with
// the same rectangle, as a left-to-right one.
class CropAreaView : public QWidget
{
    Q_OBJECT

public:
    // The room around the fitted picture, so the handles at its edges can be taken,
    // how far from an edge a touch still takes it, and the smallest side of the
    // rectangle (all in points).
    static constexpr qreal pictureInset = 16;
    static constexpr qreal handleReach = 22;
    static constexpr qreal minimumSide = 44;

    struct Look
    {
        QColor background{Qt::black};
        QColor outside{0, 0, 0, 150}; // over the part of the picture that is cut away
        QColor frame{Qt::white};
        QColor grid{255, 255, 255, 110};
    };

    explicit CropAreaView(QSize pictureSize, QWidget *parent = nullptr);

    // A copy of the picture small enough to draw quickly; the view draws nothing of
    // the picture until it has one.
    void setPreview(const QImage &preview);

    QSize pictureSize() const { return m_pictureSize; }
    // Where the whole picture is shown, in the view.
    QRectF pictureFrame() const;
    // The rectangle in the picture's pixels, widened to whole pixels.
    QRect cropRect() const;
    // The rectangle as shown, in the view.
    QRectF cropFrame() const;

    static Look &look();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The edges a drag moves: one, two at a corner, or all four to move the rectangle.
    struct Grip
    {
        bool left = false;
        bool top = false;
        bool right = false;
        bool bottom = false;
        bool moves() const { return left && top && right && bottom; }
        bool any() const { return left || top || right || bottom; }
    };

    Grip gripAt(const QPointF &point) const;
    qreal scale() const;

    QSize m_pictureSize;
    QImage m_preview;
    QPixmap m_shownPreview; // the preview at the size it is drawn
    QRectF m_crop;          // in the picture's pixels
    Grip m_grip;
    QPointF m_dragStart;
    QRectF m_cropAtDragStart;
};
