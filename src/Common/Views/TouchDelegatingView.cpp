#include "TouchDelegatingView.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// A view's own hit test: its deepest subview that takes touches at `point`, itself when
// none does, or none when the point is outside it or it takes no touches.
QWidget *hitTestOf(QWidget *view, const QPoint &point)
{
    if (!view->isVisible() || !view->isEnabled() || view->testAttribute(Qt::WA_TransparentForMouseEvents) ||
        !view->rect().contains(point)) {
        return nullptr;
    }
    QWidget *child = view->childAt(point);
    return child ? child : view;
}

} // namespace

TouchDelegatingView::TouchDelegatingView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("touchDelegatingView"));
}

QWidget *TouchDelegatingView::hitTest(const QPoint &point) const
{
    if (QWidget *child = childAt(point)) {
        return child;
    }
    if (!rect().contains(point)) {
        return nullptr;
    }
    if (!m_touchDelegate) {
        return const_cast<TouchDelegatingView *>(this);
    }
    return hitTestOf(m_touchDelegate, m_touchDelegate->mapFromGlobal(mapToGlobal(point)));
}

bool TouchDelegatingView::forward(QMouseEvent *event, QWidget *target)
{
    // This view and its subviews had the touch already: it is not handed on again.
    if (!target || target == this || isAncestorOf(target)) {
        return false;
    }
    const QPointF local = target->mapFromGlobal(event->globalPosition());
    QMouseEvent handed(event->type(), local, local, event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(target, &handed);
    event->accept();
    return true;
}

void TouchDelegatingView::mousePressEvent(QMouseEvent *event)
{
    m_touchTarget = hitTest(event->position().toPoint());
    if (!forward(event, m_touchTarget)) {
        m_touchTarget = nullptr;
        QWidget::mousePressEvent(event);
    }
}

void TouchDelegatingView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A second press: it goes where a first one would.
    mousePressEvent(event);
}

void TouchDelegatingView::mouseMoveEvent(QMouseEvent *event)
{
    if (!forward(event, m_touchTarget)) {
        QWidget::mouseMoveEvent(event);
    }
}

void TouchDelegatingView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointer<QWidget> target = std::exchange(m_touchTarget, nullptr);
    if (!forward(event, target)) {
        QWidget::mouseReleaseEvent(event);
    }
}
