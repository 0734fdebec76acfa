#include "ScrollView.h"

#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Window/InputRouter.h"
#include "Platform/UI/Window/Window.h"
#include "ScrollEdgeFade.h"
#include "ScrollViewport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The phone's normal deceleration: a gliding content keeps this much of its speed each
// millisecond.
constexpr double decelerationRate = 0.998;
// A glide ends once what is left of it is less than this, in points.
constexpr double glideRest = 0.5;
// Faster drags than this are taken as this fast, so a jerk of the mouse cannot throw the
// content thousands of points.
constexpr double maximumSpeed = 4000.0;
// Seconds a snap to a resting offset and a programmatic scroll take, easing out.
constexpr double snapDuration = 0.6;
constexpr double scrollDuration = 0.3;
// One notch of a mouse wheel, in points.
constexpr double wheelNotch = 48.0;

} // namespace

ScrollView::ScrollView(QWidget *parent)
    : QWidget(parent)
    , m_viewport(new ScrollViewport(this))
    , m_contentView(m_viewport->content())
    // Inside the viewport, so that it moves with what it covers instead of lying on top.
    , m_edgeFade(new ScrollEdgeFade(m_viewport))
{
    attachTo(this);
}

QRect ScrollView::pixelRect(const QRectF &rect)
{
    // Each edge rounds on its own, so neighbours stay neighbours without gaps or overlaps.
    return QRect(QPoint(qRound(rect.left()), qRound(rect.top())),
                 QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1));
}

ScrollView::~ScrollView()
{
    stopAnimation();
}

void ScrollView::setContentSize(const QSizeF &size)
{
    if (size == m_contentSize) {
        return;
    }
    m_contentSize = size;
    updateGeometryForContent();
}

void ScrollView::setContentInset(const QMarginsF &inset)
{
    if (inset == m_contentInset) {
        return;
    }
    m_contentInset = inset;
    viewportDidChange();
    updateGeometryForContent();
}

void ScrollView::setInsetsContentForSafeArea(bool on)
{
    m_insetsContentForSafeArea = on;
    updateGeometryForContent();
}

QMarginsF ScrollView::adjustedContentInset() const
{
    return m_insetsContentForSafeArea ? m_contentInset + QMarginsF(Window::safeAreaInsets(this))
                                      : m_contentInset;
}

QSizeF ScrollView::scrollRange() const
{
    const QMarginsF inset = adjustedContentInset();
    const qreal width = m_contentSize.width() + inset.left() + inset.right() - this->width();
    const qreal height = m_contentSize.height() + inset.top() + inset.bottom() - this->height();
    return {std::max<qreal>(0.0, width), std::max<qreal>(0.0, height)};
}

QPointF ScrollView::minimumContentOffset() const
{
    const QMarginsF inset = adjustedContentInset();
    return {-inset.left(), -inset.top()};
}

QPointF ScrollView::maximumContentOffset() const
{
    const QSizeF range = scrollRange();
    return minimumContentOffset() + QPointF(range.width(), range.height());
}

QPointF ScrollView::contentOffset() const
{
    return offsetAt(m_fromStart);
}

QPointF ScrollView::offsetAt(const QPointF &fromStart) const
{
    const qreal x = isMirrored() ? maximumContentOffset().x() - fromStart.x()
                                 : minimumContentOffset().x() + fromStart.x();
    return {x, minimumContentOffset().y() + fromStart.y()};
}

QPointF ScrollView::offsetFromStart(const QPointF &offset) const
{
    const QSizeF range = scrollRange();
    const qreal x =
        isMirrored() ? maximumContentOffset().x() - offset.x() : offset.x() - minimumContentOffset().x();
    const qreal y = offset.y() - minimumContentOffset().y();
    return {std::clamp<qreal>(x, 0.0, range.width()), std::clamp<qreal>(y, 0.0, range.height())};
}

QRectF ScrollView::visibleContentRect() const
{
    return {contentOffset(), QSizeF(size())};
}

void ScrollView::setContentOffset(const QPointF &offset, bool animated)
{
    stopAnimation();
    if (animated) {
        animateTo(offset, scrollDuration);
    } else {
        moveTo(offset);
    }
}

void ScrollView::moveTo(const QPointF &offset)
{
    const QPointF fromStart = offsetFromStart(offset);
    if (fromStart == m_fromStart) {
        return;
    }
    m_fromStart = fromStart;
    applyOffset();
    emit didScroll();
}

void ScrollView::updateGeometryForContent()
{
    const QSizeF range = scrollRange();
    m_fromStart = {std::min(m_fromStart.x(), range.width()), std::min(m_fromStart.y(), range.height())};
    applyOffset();
}

void ScrollView::applyOffset()
{
    // The surface keeps its size while the offset changes, so a scroll is a move; it
    // stands at the offset rounded to whole pixels, and the offset itself stays exact.
    const QSize surface(qCeil(std::max<qreal>(m_contentSize.width(), width())),
                        qCeil(std::max<qreal>(m_contentSize.height(), height())));
    const QPointF offset = contentOffset();
    m_viewport->placeContent(QRect(QPoint(-qRound(offset.x()), -qRound(offset.y())), surface));
    // Content that has moved up under the page's top edge (below any safe area it runs
    // under) fades there.
    m_edgeFade->follow(Window::safeAreaInsets(this).top() - m_viewport->y(),
                       contentOffset().y() - minimumContentOffset().y());
    contentOffsetDidChange();
}

void ScrollView::scrollToRect(const QRectF &rect, ScrollPosition position, bool animated)
{
    const QRectF room = QRectF(QPointF(0, 0), QSizeF(size())) - adjustedContentInset();
    QPointF target = contentOffset();
    switch (position) {
    case ScrollPosition::none:
        return;
    case ScrollPosition::top:
        target.setY(rect.top() - room.top());
        break;
    case ScrollPosition::centeredVertically:
        target.setY(rect.center().y() - room.center().y());
        break;
    case ScrollPosition::bottom:
        target.setY(rect.bottom() - room.bottom());
        break;
    case ScrollPosition::left:
        target.setX(rect.left() - room.left());
        break;
    case ScrollPosition::centeredHorizontally:
        target.setX(rect.center().x() - room.center().x());
        break;
    case ScrollPosition::right:
        target.setX(rect.right() - room.right());
        break;
    }
    setContentOffset(target, animated);
}

void ScrollView::scrollRectToVisible(const QRectF &rect, bool animated)
{
    const QRectF visible = visibleContentRect() - adjustedContentInset();
    QPointF target = contentOffset();
    const auto axis = [](qreal start, qreal end, qreal visibleStart, qreal visibleEnd) {
        if (end - start > visibleEnd - visibleStart || start < visibleStart) {
            return start - visibleStart;
        }
        return end > visibleEnd ? end - visibleEnd : 0.0;
    };
    target += QPointF(axis(rect.left(), rect.right(), visible.left(), visible.right()),
                      axis(rect.top(), rect.bottom(), visible.top(), visible.bottom()));
    setContentOffset(target, animated);
}

std::optional<QPointF> ScrollView::restingOffset(const QPointF &, const QPointF &) const
{
    return std::nullopt;
}

bool ScrollView::isMirrored() const
{
    return layoutDirection() == Qt::RightToLeft;
}

void ScrollView::animateTo(const QPointF &target, double duration)
{
    const QPointF from = contentOffset();
    // Clamped now, so the animation ends where the view can rest.
    const QPointF end = offsetAt(offsetFromStart(target));
    if (end == from) {
        return;
    }
    animate(duration, TimingCurve::easeOut(),
            [this, from, end](qreal progress) { moveTo(from + (end - from) * progress); });
}

void ScrollView::glide(const QPointF &velocity)
{
    // The speed falls by the same share each millisecond, so after t milliseconds the
    // content has gone v (1 - rate^t) / k, k = -ln(rate), and stops at v / k.
    const double k = -std::log(decelerationRate);
    const QPointF perMillisecond = velocity / 1000.0;
    const QPointF from = contentOffset();
    const QPointF roomBefore = from - minimumContentOffset();
    const QPointF roomAfter = maximumContentOffset() - from;
    // How long each axis glides: until it slows to rest or meets the content's end.
    const auto axisMilliseconds = [k](double speed, double room) {
        const double distance = std::abs(speed) / k;
        if (distance <= glideRest || room <= 0.0) {
            return 0.0;
        }
        const double left = std::max(distance - room, glideRest);
        return std::log(left * k / std::abs(speed)) / std::log(decelerationRate);
    };
    const double milliseconds = std::max(
        axisMilliseconds(perMillisecond.x(), perMillisecond.x() < 0 ? roomBefore.x() : roomAfter.x()),
        axisMilliseconds(perMillisecond.y(), perMillisecond.y() < 0 ? roomBefore.y() : roomAfter.y()));
    if (milliseconds <= 0.0) {
        return;
    }
    animate(milliseconds / 1000.0, TimingCurve::linear(),
            [this, from, perMillisecond, k, milliseconds](qreal progress) {
                moveTo(from +
                       perMillisecond * ((1.0 - std::pow(decelerationRate, progress * milliseconds)) / k));
            });
}

void ScrollView::animate(double duration, const TimingCurve &curve, std::function<void(qreal progress)> step)
{
    Animator::Spec spec;
    spec.duration = duration;
    spec.curve = curve;
    m_animationRunning = true;
    const int id = Animator::shared().animate(spec, this, std::move(step), [this](bool finished) {
        m_animationRunning = false;
        m_settling = false;
        m_animationId = 0;
        if (finished) {
            emit didEndScrollingAnimation();
        }
    });
    // An instant animation has already finished.
    m_animationId = m_animationRunning ? id : 0;
}

void ScrollView::stopAnimation()
{
    if (m_animationRunning) {
        Animator::shared().cancel(m_animationId);
    }
}

void ScrollView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    viewportDidChange();
    updateGeometryForContent();
}

void ScrollView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Where the view stands in the window is known now.
    updateGeometryForContent();
}

void ScrollView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        updateGeometryForContent();
    }
}

void ScrollView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    stopAnimation();
    m_touch = Touch::pressed;
    m_pressGlobal = event->globalPosition();
    touchBegan(event->position() + contentOffset());
    event->accept();
}

bool ScrollView::event(QEvent *event)
{
    if (event->type() == InputRouter::touchCancel()) {
        // A scroll view took the drag that began on this view: no tap.
        if (std::exchange(m_touch, Touch::none) == Touch::pressed) {
            touchCancelled();
        }
        return true;
    }
    return QWidget::event(event);
}

void ScrollView::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that no scroll view follows (the router hands on those that one can) is no tap.
    if (m_touch == Touch::pressed &&
        (event->globalPosition() - m_pressGlobal).manhattanLength() >= QApplication::startDragDistance()) {
        m_touch = Touch::cancelled;
        touchCancelled();
    }
}

void ScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_touch == Touch::none) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Done with the touch before anyone hears of it: a tap may close the screen.
    if (std::exchange(m_touch, Touch::none) == Touch::pressed) {
        tapped(event->position() + contentOffset());
    }
}

bool ScrollView::canFollow(const QPointF &movement) const
{
    if (!holdsDrag(movement)) {
        return false;
    }
    // The content moves against the finger, as far as it reaches.
    const QPointF offset = contentOffset();
    if (std::abs(movement.x()) >= std::abs(movement.y())) {
        return movement.x() > 0 ? offset.x() > minimumContentOffset().x()
                                : offset.x() < maximumContentOffset().x();
    }
    return movement.y() > 0 ? offset.y() > minimumContentOffset().y()
                            : offset.y() < maximumContentOffset().y();
}

bool ScrollView::holdsDrag(const QPointF &movement) const
{
    if (!m_scrollEnabled) {
        return false;
    }
    const QSizeF range = scrollRange();
    return (std::abs(movement.x()) >= std::abs(movement.y()) ? range.width() : range.height()) > 0.0;
}

void ScrollView::pressedInside(QWidget *)
{
    stopAnimation();
}

void ScrollView::beginDrag(const QPointF &globalStart, quint64 timestamp)
{
    stopAnimation();
    m_dragStartGlobal = globalStart;
    m_dragStartOffset = contentOffset();
    m_dragVelocity.begin(globalStart, timestamp);
}

void ScrollView::dragTo(const QPointF &globalPosition, quint64 timestamp)
{
    moveTo(m_dragStartOffset - (globalPosition - m_dragStartGlobal));
    // Speeds come from the events' own times, so a replayed drag behaves the same.
    m_dragVelocity.add(globalPosition, timestamp);
}

void ScrollView::endDrag(const QPointF &globalPosition, quint64 timestamp)
{
    dragTo(globalPosition, timestamp);
    // The content moves against the finger.
    const QPointF velocity = -m_dragVelocity.at(timestamp);
    settle({std::clamp(velocity.x(), -maximumSpeed, maximumSpeed),
            std::clamp(velocity.y(), -maximumSpeed, maximumSpeed)});
}

void ScrollView::cancelDrag()
{
    settle({});
}

void ScrollView::settle(const QPointF &velocity)
{
    if (const std::optional<QPointF> resting = restingOffset(contentOffset(), velocity)) {
        animateTo(*resting, snapDuration);
    } else {
        glide(velocity);
    }
    m_settling = m_animationRunning;
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    if (!m_scrollEnabled) {
        event->ignore();
        return;
    }
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * wheelNotch
                                                 : QPointF(event->pixelDelta());
    // A plain wheel turns a strip that only scrolls sideways; forwards is towards the
    // strip's far end, to the left when it is mirrored.
    const QSizeF range = scrollRange();
    if (range.height() <= 0.0 && delta.x() == 0.0) {
        delta = {isMirrored() ? -delta.y() : delta.y(), 0.0};
    }
    const QPointF before = contentOffset();
    stopAnimation();
    moveTo(before - delta);
    // A wheel turn this view cannot follow goes on to the scroll view around it.
    event->setAccepted(contentOffset() != before);
}
