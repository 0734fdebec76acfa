/*
 * Draws a picture inside a box look, keeping a tinted copy scaled to the device pixels of the
 * rectangle it fills. Setters that change those pixels call forgetScaled, which drops the copy
 * and, in off-thread mode, asks a worker for a new one, as resizeEvent also does. paintEvent
 * either rescales on the GUI thread or uses the worker's copy, then fills the box shape with it
 * through a brush transform. A counter lets only the latest worker job store its result.
 */
#include "ImageView.h"

#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Images/ImageAssets.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

ImageView::ImageView(QWidget *parent)
    : QWidget(parent)
{}

void ImageView::setImage(const QImage &image)
{
    m_image = image;
    forgetScaled();
    // The size hint is the picture's own size, so layouts must ask again.
    updateGeometry();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    forgetScaled();
}

void ImageView::setTintColor(const QColor &color)
{
    m_tint = color;
    forgetScaled();
}

void ImageView::setBoxLook(const BoxLook &look)
{
    m_box = look;
    // The box is painted around the cached pixels, so only a repaint is needed.
    update();
}

void ImageView::setOpacity(qreal opacity)
{
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void ImageView::setScalesOffGuiThread(bool offThread)
{
    m_scalesOffGuiThread = offThread;
    forgetScaled();
}

void ImageView::forgetScaled()
{
    m_scaled = {};
    // A worker job still running for the old picture carries the previous count and drops its
    // result.
    ++m_scaleCount;
    // Cleared so scaleOffGuiThread starts a new job even at the size an abandoned one was making.
    m_scaling = {};
    if (m_scalesOffGuiThread) {
        scaleOffGuiThread();
    }
    update();
}

QSize ImageView::scaledPixelSize() const
{
    // For example, a 100 by 50 point rectangle at ratio 2 gives 200 by 100 pixels.
    return (imageRect().size() * devicePixelRatioF()).toSize();
}

QImage ImageView::scaledForDrawing(const QImage &image, const QColor &tint, const QSize &pixels)
{
    const QImage source = tint.isValid() ? ImageAssets::tinted(image, tint) : image;
    return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ImageView::scaleOffGuiThread()
{
    const QSize pixels = scaledPixelSize();
    // No job when there is nothing to draw, or the size is already made or being made.
    if (pixels.isEmpty() || pixels == m_scaled.size() || pixels == m_scaling) {
        return;
    }
    m_scaling = pixels;
    // The work captures the picture and tint by value; the finishing callback keeps the count this
    // job was started with.
    runOnWorker(
        this, [image = m_image, tint = m_tint, pixels] { return scaledForDrawing(image, tint, pixels); },
        [this, count = ++m_scaleCount](const QImage &scaled) {
            if (count != m_scaleCount) {
                return;
            }
            m_scaling = {};
            m_scaled = QPixmap::fromImage(scaled);
            m_scaled.setDevicePixelRatio(1.0);
            update();
        });
}

void ImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_scalesOffGuiThread) {
        scaleOffGuiThread();
    }
}

QRectF ImageView::imageRect() const
{
    const QSizeF picture = m_image.deviceIndependentSize();
    const QRectF bounds = rect();
    if (picture.isEmpty() || bounds.isEmpty()) {
        return {};
    }
    if (m_contentMode == ContentMode::scaleToFill) {
        return bounds;
    }
    // For 200 by 100 bounds and a 50 by 50 picture, across is 4 and down 2: aspectFit takes 2 and
    // draws 100 by 100 centred, aspectFill takes 4 and draws 200 by 200.
    const qreal across = bounds.width() / picture.width();
    const qreal down = bounds.height() / picture.height();
    const qreal scale =
        m_contentMode == ContentMode::aspectFit ? std::min(across, down) : std::max(across, down);
    QRectF drawn(QPointF(), picture * scale);
    drawn.moveCenter(bounds.center());
    return drawn;
}

QSize ImageView::sizeHint() const
{
    return m_image.deviceIndependentSize().toSize();
}

void ImageView::setRotation(qreal radians)
{
    m_rotation = radians;
    update();
}

void ImageView::setFlipsForRightToLeftLayoutDirection(bool flips)
{
    m_flipsForRightToLeft = flips;
    update();
}

void ImageView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_flipsForRightToLeft) {
        // Only painting depends on the direction, through the mirror in paintEvent.
        update();
    }
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    const QRectF bounds = rect();
    if (m_rotation != 0.0) {
        painter.translate(bounds.center());
        painter.rotate(qRadiansToDegrees(m_rotation));
        painter.translate(-bounds.center());
    }
    if (m_flipsForRightToLeft && layoutDirection() == Qt::RightToLeft) {
        painter.translate(bounds.center());
        painter.scale(-1.0, 1.0);
        painter.translate(-bounds.center());
    }
    m_box.paintBackground(painter, bounds);
    const QRectF drawn = imageRect();
    // In off-thread mode nothing is drawn until the first worker copy arrives; the box background
    // and border still are.
    if (!drawn.isEmpty() && !(m_scalesOffGuiThread && m_scaled.isNull())) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (drawn.size() * ratio).toSize();
        if (m_scaled.size() != pixels && !m_scalesOffGuiThread) {
            m_scaled = QPixmap::fromImage(scaledForDrawing(m_image, m_tint, pixels));
            // Plain pixels: the brush's transform below does the scaling. A ratio kept from
            // a high-resolution source would shrink the pattern and tile it.
            m_scaled.setDevicePixelRatio(1.0);
        }
        // The picture fills the part of the rounded box it covers; a path keeps the
        // rounded edge smooth where a clip would leave steps.
        QPainterPath covered = m_box.shape(bounds);
        QPainterPath pictureArea;
        pictureArea.addRect(drawn);
        QBrush picture(m_scaled);
        // The brush works in the pixmap's pixels; its transform takes them to points (a
        // copy a worker still makes for a new size stretches the last one over it).
        QTransform placement = QTransform::fromTranslate(drawn.left(), drawn.top());
        // At ratio 2 a matching copy scales by 0.5; a 150 pixel copy from the last size, over a
        // 100 point rectangle, scales by 100/150.
        if (m_scaled.size() == pixels) {
            placement.scale(1.0 / ratio, 1.0 / ratio);
        } else if (!m_scaled.isNull()) {
            placement.scale(drawn.width() / m_scaled.width(), drawn.height() / m_scaled.height());
        }
        picture.setTransform(placement);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(picture);
        // Without a pen, only where the rounded box and the picture's rectangle overlap is filled,
        // so aspectFill's overflow is cut off.
        painter.drawPath(covered.intersected(pictureArea));
    }
    m_box.paintBorder(painter, bounds);
}
