/*
 * Keeps the crop rectangle in the picture's own pixels and works out everything on screen from it:
 * pictureFrame fits the picture into the view less a 16-point inset, scale converts between the
 * two, and cropFrame maps the rectangle into the view. A press picks a Grip from where it lands
 * and records the drag start and the rectangle at that moment. Each move rebuilds the rectangle
 * from that start plus the whole drag, clamped to the picture and a minimum side, and release
 * drops the grip. Painting draws the preview, darkens the part cut away, then adds the thirds, the
 * frame and the corner marks.
 */
#include "CropAreaView.h"

#include "Platform/UI/Window/InputRouter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The corner marks: thick short strokes just outside the frame's corners.
constexpr qreal cornerLength = 20;
constexpr qreal cornerThickness = 3;

} // namespace

CropAreaView::CropAreaView(QSize pictureSize, QWidget *parent)
    : QWidget(parent)
    , m_pictureSize(pictureSize)
    , m_crop(QPointF(0, 0), QSizeF(pictureSize))
{
    setObjectName(QStringLiteral("cropArea"));
    // Its drags move the thumb (or the crop), never the page around it.
    InputRouter::setFollowsDrags(this);
}

CropAreaView::Look &CropAreaView::look()
{
    static Look shared;
    return shared;
}

void CropAreaView::setPreview(const QImage &preview)
{
    m_preview = preview;
    // Drops the scaled copy so the next paint builds it again from the new preview.
    m_shownPreview = QPixmap();
    update();
}

QRectF CropAreaView::pictureFrame() const
{
    // A 400×300 view leaves a 368×268 room; a 1000×500 picture fits it at 368×184, centred, with
    // its top at 58.
    const QRectF room = QRectF(rect()).adjusted(pictureInset, pictureInset, -pictureInset, -pictureInset);
    if (m_pictureSize.isEmpty() || room.isEmpty()) {
        // An empty picture, or a view no bigger than the insets, gives an empty frame, and
        // paintEvent then draws only the background.
        return {};
    }
    const QSizeF fitted = QSizeF(m_pictureSize).scaled(room.size(), Qt::KeepAspectRatio);
    return {QPointF(room.center().x() - fitted.width() / 2, room.center().y() - fitted.height() / 2), fitted};
}

qreal CropAreaView::scale() const
{
    // View points per picture pixel: 368 / 1000 = 0.368 in the example above; an empty picture
    // gives 1.0 so nothing is divided by zero.
    return m_pictureSize.isEmpty() ? 1.0 : pictureFrame().width() / m_pictureSize.width();
}

QRect CropAreaView::cropRect() const
{
    const QRect whole(QPoint(0, 0), m_pictureSize);
    // Floor and ceil widen to whole pixels so none of the chosen area is lost: a left of 10.4 and
    // a right of 20.2 give x 10 and width 11, and the intersection keeps the result inside the
    // picture.
    const QPoint topLeft(int(std::floor(m_crop.left())), int(std::floor(m_crop.top())));
    const QPoint bottomRight(int(std::ceil(m_crop.right())), int(std::ceil(m_crop.bottom())));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())) & whole;
}

QRectF CropAreaView::cropFrame() const
{
    const QRectF frame = pictureFrame();
    const qreal factor = scale();
    return {frame.topLeft() + m_crop.topLeft() * factor, m_crop.size() * factor};
}

CropAreaView::Grip CropAreaView::gripAt(const QPointF &point) const
{
    const QRectF frame = cropFrame();
    // A touch more than 22 points outside the frame gets an empty grip, and the press is passed
    // on.
    if (!frame.adjusted(-handleReach, -handleReach, handleReach, handleReach).contains(point)) {
        return {};
    }
    // Near an edge takes that edge, unless the rectangle is so small that the touch is
    // nearer its middle: then it moves the whole rectangle.
    const auto near = [](qreal a, qreal b, qreal span) {
        // With a 30-point-wide frame the reach is 10 points rather than 22, so the middle third
        // still moves the rectangle.
        return std::abs(a - b) <= std::min(handleReach, span / 3);
    };
    Grip grip;
    grip.left = near(point.x(), frame.left(), frame.width());
    // Left is preferred to right and top to bottom, so a grip never holds both edges of a pair.
    grip.right = !grip.left && near(point.x(), frame.right(), frame.width());
    grip.top = near(point.y(), frame.top(), frame.height());
    grip.bottom = !grip.top && near(point.y(), frame.bottom(), frame.height());
    if (!grip.any() && frame.contains(point)) {
        // Inside the frame but near no edge, all four edges are taken, which moves() reads as
        // moving the whole rectangle.
        grip = {true, true, true, true};
    }
    return grip;
}

void CropAreaView::mousePressEvent(QMouseEvent *event)
{
    m_grip = gripAt(event->position());
    m_dragStart = event->position();
    m_cropAtDragStart = m_crop;
    // An unaccepted press goes to the parent, so touches out of the rectangle's reach are left to
    // the surrounding view.
    event->setAccepted(m_grip.any());
}

void CropAreaView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_grip.any()) {
        return;
    }
    // The drag is measured from its start, not from the last move, and in picture pixels: 36.8
    // points at scale 0.368 is 100 pixels.
    const QPointF delta = (event->position() - m_dragStart) / scale();
    const QRectF whole(QPointF(0, 0), QSizeF(m_pictureSize));
    QRectF crop = m_cropAtDragStart;
    if (m_grip.moves()) {
        // The shift is clamped so the rectangle stops at the picture's edges and keeps its size.
        crop.translate(std::clamp(delta.x(), whole.left() - crop.left(), whole.right() - crop.right()),
                       std::clamp(delta.y(), whole.top() - crop.top(), whole.bottom() - crop.bottom()));
    } else {
        // The smallest side in the picture's pixels; a picture smaller than that keeps its size.
        const qreal minimumWidth = std::min(minimumSide / scale(), whole.width());
        const qreal minimumHeight = std::min(minimumSide / scale(), whole.height());
        if (m_grip.left) {
            // Each edge stops at the picture's edge and at the minimum side from the opposite
            // edge: at scale 0.368 the 44-point minimum is about 120 pixels.
            crop.setLeft(std::clamp(crop.left() + delta.x(), whole.left(), crop.right() - minimumWidth));
        }
        if (m_grip.right) {
            crop.setRight(std::clamp(crop.right() + delta.x(), crop.left() + minimumWidth, whole.right()));
        }
        if (m_grip.top) {
            crop.setTop(std::clamp(crop.top() + delta.y(), whole.top(), crop.bottom() - minimumHeight));
        }
        if (m_grip.bottom) {
            crop.setBottom(std::clamp(crop.bottom() + delta.y(), crop.top() + minimumHeight, whole.bottom()));
        }
    }
    m_crop = crop;
    update();
}

void CropAreaView::mouseReleaseEvent(QMouseEvent *)
{
    // Further moves do nothing until the next press picks a grip.
    m_grip = {};
}

void CropAreaView::paintEvent(QPaintEvent *)
{
    const Look &look = this->look();
    QPainter painter(this);
    painter.fillRect(rect(), look.background);
    const QRectF picture = pictureFrame();
    if (picture.isEmpty()) {
        return;
    }
    if (!m_preview.isNull()) {
        const QSize shown = picture.size().toSize();
        // The scaled pixmap is rebuilt only when the fitted size changes; ignoring the aspect
        // ratio is harmless because the frame already has the picture's proportions.
        if (m_shownPreview.size() != shown) {
            m_shownPreview =
                QPixmap::fromImage(m_preview.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        painter.drawPixmap(picture.topLeft(), m_shownPreview);
    }

    const QRectF crop = cropFrame();
    QPainterPath outside;
    outside.addRect(picture);
    outside.addRect(crop);
    painter.fillPath(outside, look.outside); // odd-even fill: the picture less the rectangle

    painter.setPen(QPen(look.grid, 1));
    // Two lines each way, at one third and two thirds of the rectangle.
    for (int third = 1; third < 3; ++third) {
        const qreal x = crop.left() + crop.width() * third / 3;
        const qreal y = crop.top() + crop.height() * third / 3;
        painter.drawLine(QPointF(x, crop.top()), QPointF(x, crop.bottom()));
        painter.drawLine(QPointF(crop.left(), y), QPointF(crop.right(), y));
    }
    painter.setPen(QPen(look.frame, 1));
    painter.drawRect(crop);

    painter.setPen(Qt::NoPen);
    painter.setBrush(look.frame);
    const qreal outer = cornerThickness;
    for (const QPointF &corner : {crop.topLeft(), crop.topRight(), crop.bottomLeft(), crop.bottomRight()}) {
        // +1 at the left or top, −1 at the right or bottom: each mark starts 3 points outside its
        // corner, runs 20 points along both edges just outside the frame, and normalized() turns
        // the negative sizes the right way round.
        const qreal sx = corner.x() == crop.left() ? 1 : -1;
        const qreal sy = corner.y() == crop.top() ? 1 : -1;
        const QPointF start = corner - QPointF(sx * outer, sy * outer);
        painter.drawRect(QRectF(start, QSizeF(sx * (cornerLength + outer), sy * outer)).normalized());
        painter.drawRect(QRectF(start, QSizeF(sx * outer, sy * (cornerLength + outer))).normalized());
    }
}
