#include "BlurView.h"

#include "ImageBlur.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Window/ShownFrame.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Near-black tints: the dark material hides most of what is behind it, the ultra-thin
// one leaves shapes and colours readable.
const QColor darkTint{0x16, 0x16, 0x18, 0xC0};
const QColor ultraThinDarkTint{0x16, 0x16, 0x18, 0x70};

// Paints `widget` and then its descendants in stacking order, as the window would,
// until it comes to `stop`; true once `stop` was reached, so nothing above it is
// painted. `offset` is where the widget's top left lies in the painter, `area` the
// part of the painter still to paint (children are clipped to their parents).
bool paintUpTo(QPainter &painter, QWidget *widget, const QPoint &offset, const QRect &area,
               const QWidget *stop)
{
    if (widget == stop) {
        return true;
    }
    const QRect own = area.translated(-offset) & widget->rect();
    if (own.isEmpty()) {
        // Nothing of it or its children lies in the area, but `stop` may be inside.
        return stop && widget->isAncestorOf(stop);
    }
    // The window paints its background; children only when they fill theirs.
    const auto flags = widget->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
    widget->render(&painter, offset + own.topLeft(), QRegion(own), flags);
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (!childWidget || childWidget->isWindow() || childWidget->isHidden()) {
            continue;
        }
        if (paintUpTo(painter, childWidget, offset + childWidget->pos(), own.translated(offset), stop)) {
            return true;
        }
    }
    return false;
}

// `blurred` with the tint laid over it, as the view paints them. Runs on any thread.
QImage tinted(const QImage &blurred, const QColor &tint)
{
    QImage picture = blurred.copy();
    QPainter(&picture).fillRect(QRectF(QPointF(), picture.deviceIndependentSize()), tint);
    return picture;
}

// `behind` blurred by `radius` points and cut to `part` (its pixels), at its pixel ratio.
// Runs on any thread.
QImage blurredPart(const QImage &behind, qreal radius, const QRect &part)
{
    const qreal ratio = behind.devicePixelRatio();
    QImage blurred = ImageBlur::blurred(behind, radius * ratio).copy(part);
    blurred.setDevicePixelRatio(ratio);
    return blurred;
}

} // namespace

BlurView::BlurView(Style style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
    , m_tint(defaultTint(style))
{
    // Touches go to whatever lies on or behind the blur, as on the phone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor BlurView::defaultTint(Style style)
{
    return style == Style::dark ? darkTint : ultraThinDarkTint;
}

void BlurView::setBlurStyle(Style style)
{
    setTintColor(defaultTint(style));
    m_style = style;
}

void BlurView::setTintColor(const QColor &tint)
{
    m_tint = tint;
    m_picture = {};
    update();
    if (!m_behind.isNull()) {
        emit pictureChanged();
    }
}

void BlurView::setBlurRadius(qreal radius)
{
    m_blurRadius = std::max<qreal>(0.0, radius);
    scheduleRefresh();
}

void BlurView::setCornerRadius(qreal radius)
{
    m_cornerRadius = std::max<qreal>(0.0, radius);
    update();
}

void BlurView::refresh()
{
    m_refreshScheduled = false;
    ++m_taken;
    m_blurring = false;
    QWidget *top = window();
    if (size().isEmpty() || top == this) {
        setBlurred({}, {});
        return;
    }
    // The blur draws on up to two radii around each point: the picture takes that much
    // more than the view, so its edges blur with what lies next to it.
    const int margin = qCeil(2.0 * m_blurRadius);
    const QRect own(mapTo(top, QPoint(0, 0)), size());
    const QRect area = own.adjusted(-margin, -margin, margin, margin) & top->rect();
    QImage behind;
    if (!m_lastFrame.isNull() && m_lastFrame.size() == top->size() * m_lastFrame.devicePixelRatio()) {
        const QRect frameArea = pixelsShowing(m_lastFrame, area).toAlignedRect();
        behind = frameArea == m_lastFrame.rect() ? m_lastFrame : m_lastFrame.copy(frameArea);
    }
    m_lastFrame = {};
    if (behind.isNull()) {
        // Painted again, the picture has one pixel a point whatever the window's: that is
        // enough for a blur, and cheap for a small view taken again each frame.
        behind = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        behind.fill(Qt::transparent);
        QPainter painter(&behind);
        paintUpTo(painter, top, -area.topLeft(), behind.rect(), this);
    }
    const QRect part = pixelsShowing(behind, own.translated(-area.topLeft())).toAlignedRect();
    if (qsizetype(behind.width()) * behind.height() <= largestBlurredAtOnce) {
        setBlurred(blurredPart(behind, m_blurRadius, part), {});
        return;
    }
    m_blurring = true;
    // A picture at the window's pixel ratio is what the window shows there pixel for pixel:
    // its own frame, or one painted again in a window of one pixel a point.
    if (m_behind.isNull() && behind.devicePixelRatio() == top->devicePixelRatio()) {
        m_sharpBehind = part == behind.rect() ? behind : behind.copy(part);
        emit pictureChanged();
    }
    runOnWorker(
        this,
        [behind, radius = m_blurRadius, part, tint = m_tint] {
            const QImage blurred = blurredPart(behind, radius, part);
            return std::pair(blurred, tinted(blurred, tint));
        },
        [this, taken = m_taken, tint = m_tint](const std::pair<QImage, QImage> &pictures) {
            if (taken == m_taken) {
                m_blurring = false;
                // A tint set meanwhile is laid over when the picture is asked for.
                setBlurred(pictures.first, tint == m_tint ? pictures.second : QImage());
            }
        });
}

bool BlurView::isCoveredFromAbove() const
{
    const QWidget *top = window();
    const QRect own(mapTo(top, QPoint(0, 0)), size());
    for (const QWidget *widget = this; widget != top; widget = widget->parentWidget()) {
        const QObjectList &siblings = widget->parentWidget()->children();
        // Children later in the list stand above.
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible() &&
                QRect(sibling->mapTo(top, QPoint(0, 0)), sibling->size()).intersects(own)) {
                return true;
            }
        }
    }
    return false;
}

void BlurView::setBlurred(const QImage &blurred, const QImage &picture)
{
    m_behind = blurred;
    m_picture = picture;
    m_sharpBehind = {};
    update();
    emit pictureChanged();
}

const QImage &BlurView::picture() const
{
    if (m_picture.isNull() && !m_behind.isNull()) {
        m_picture = tinted(m_behind, m_tint);
    }
    return m_picture;
}

void BlurView::scheduleRefresh()
{
    // Moves come in bursts while something animates: one picture per turn of the
    // event loop, taken once the layout has settled.
    if (m_refreshScheduled) {
        return;
    }
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_refreshScheduled) {
                refresh();
            }
        },
        Qt::QueuedConnection);
}

void BlurView::watchAncestors()
{
    for (const QPointer<QWidget> &ancestor : std::as_const(m_watchedAncestors)) {
        if (ancestor) {
            ancestor->removeEventFilter(this);
        }
    }
    m_watchedAncestors.clear();
    for (QWidget *ancestor = parentWidget(); ancestor && !ancestor->isWindow();
         ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_watchedAncestors.append(ancestor);
    }
}

void BlurView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_cornerRadius > 0.0) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        painter.setClipPath(shape);
    }
    if (m_behind.isNull() && m_blurring) {
        return;
    }
    if (!m_behind.isNull()) {
        painter.drawImage(rect(), m_behind);
    }
    painter.fillRect(rect(), m_tint);
}

void BlurView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Taken now, before the window paints the view: a window that has been exposed has
    // painted a frame, and what stands above the view now would be in it.
    m_lastFrame = m_takesLastFrame && window() != this && window()->testAttribute(Qt::WA_Mapped) &&
                          !isCoveredFromAbove()
                      ? shownFrame(window())
                      : QImage();
    watchAncestors();
    scheduleRefresh();
}

void BlurView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    scheduleRefresh();
}

void BlurView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleRefresh();
}

void BlurView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        watchAncestors();
        scheduleRefresh();
    }
}

bool BlurView::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        scheduleRefresh();
    }
    return false;
}
