#include "ScrollViewport.h"

#include <QPaintEvent>
#include <QPainter>
#include <typeinfo>

namespace {

bool paintsOpaquely(const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
        return true;
    }
    const QBrush fill = widget->palette().brush(widget->backgroundRole());
    return widget->autoFillBackground() && fill.style() == Qt::SolidPattern && fill.color().alpha() == 255;
}

} // namespace

ScrollViewport::ScrollViewport(QWidget *scrollView)
    : QWidget(scrollView)
    , m_content(new QWidget(this))
{
    setObjectName(QStringLiteral("viewport"));
    m_content->setObjectName(QStringLiteral("contentView"));
}

QColor ScrollViewport::backdrop() const
{
    const QWidget *view = parentWidget();
    if (view->autoFillBackground()) {
        return paintsOpaquely(view) ? view->palette().color(view->backgroundRole()) : QColor();
    }
    for (const QWidget *inside = view; inside && !inside->isWindow(); inside = inside->parentWidget()) {
        const QWidget *around = inside->parentWidget();
        // A widget beneath the view, beside it in what holds it, shows through it.
        const QObjectList &siblings = around->children();
        for (qsizetype index = 0; index < siblings.indexOf(inside); ++index) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings.at(index));
            if (sibling && !sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().intersects(inside->geometry())) {
                return {};
            }
        }
        if (around->autoFillBackground()) {
            return paintsOpaquely(around) ? around->palette().color(around->backgroundRole()) : QColor();
        }
        if (const auto *outer = qobject_cast<const ScrollViewport *>(around)) {
            return outer->backdrop();
        }
        // A widget of its own class may paint anything under the view; a plain one and
        // the content of a scroll view around this one paint nothing.
        if (typeid(*around) != typeid(QWidget)) {
            return {};
        }
    }
    return {};
}

QRect ScrollViewport::uncoveredRect()
{
    QList<QPointer<QWidget>> covers;
    QWidget *view = parentWidget();
    const QRect area(view->mapTo(window(), QPoint(0, 0)), view->size());
    int top = area.top();
    int bottom = area.bottom();
    // Widgets stacked above the view: later siblings of the view and of each widget around
    // it, up to the area of a scroll view around this one. That area leaves out the rows its
    // own covers hide, and this view moves under them with its content: rows left out here
    // would stay out when it moves on.
    for (const QWidget *inside = view;
         inside && !inside->isWindow() && !qobject_cast<const ScrollViewport *>(inside);
         inside = inside->parentWidget()) {
        const QWidget *around = inside->parentWidget();
        const QRect aroundRect(around->mapTo(window(), QPoint(0, 0)), around->size());
        const QObjectList &siblings = around->children();
        for (qsizetype index = siblings.indexOf(inside) + 1; index < siblings.size(); ++index) {
            auto *sibling = qobject_cast<QWidget *>(siblings.at(index));
            if (!sibling || sibling->isWindow() || !sibling->isVisible() || !paintsOpaquely(sibling)) {
                continue;
            }
            const QRect cover = QRect(sibling->mapTo(window(), QPoint(0, 0)), sibling->size()) & aroundRect;
            if (cover.left() > area.left() || cover.right() < area.right()) {
                continue;
            }
            if (cover.top() <= top && cover.bottom() >= top) {
                top = cover.bottom() + 1;
            } else if (cover.top() <= bottom && cover.bottom() >= bottom) {
                bottom = cover.top() - 1;
            } else {
                continue;
            }
            covers.append(sibling);
        }
    }
    watchCovers(covers);
    if (top > bottom) {
        return view->rect();
    }
    return QRect(0, top - area.top(), view->width(), bottom - top + 1);
}

void ScrollViewport::watchCovers(const QList<QPointer<QWidget>> &covers)
{
    // A scroll step finds the same covers as the step before: only a change is watched anew.
    for (const QPointer<QWidget> &cover : std::as_const(m_covers)) {
        if (cover && !covers.contains(cover)) {
            cover->removeEventFilter(this);
        }
    }
    for (const QPointer<QWidget> &cover : covers) {
        if (!m_covers.contains(cover)) {
            cover->installEventFilter(this);
            // Queued: a widget that is being destroyed is no longer what it was.
            connect(cover, &QObject::destroyed, this, &ScrollViewport::refit,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
    }
    m_covers = covers;
}

void ScrollViewport::refit()
{
    const QRect fitted = uncoveredRect();
    const QPoint shift = pos() - fitted.topLeft();
    setGeometry(fitted);
    if (!shift.isNull()) {
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            child->move(child->pos() + shift);
        }
    }
}

bool ScrollViewport::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::PaletteChange:
        refit();
        break;
    case QEvent::Paint:
        // A cover that stopped painting all of itself without a palette change shows what
        // is under it from the next frame.
        if (!paintsOpaquely(static_cast<QWidget *>(watched))) {
            QMetaObject::invokeMethod(this, &ScrollViewport::refit, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollViewport::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // What covers the view is known once everything around it is shown too, before the
    // first frame.
    QMetaObject::invokeMethod(this, &ScrollViewport::refit, Qt::QueuedConnection);
}

void ScrollViewport::placeContent(const QRect &frame)
{
    // Qt moves drawn pixels only for a widget that paints all of itself.
    setAttribute(Qt::WA_OpaquePaintEvent, backdrop().isValid());
    refit();
    const QRect inViewport = frame.translated(-pos());
    const QPoint delta = inViewport.topLeft() - m_content->pos();
    // A hidden widget does not scroll its children.
    if (inViewport.size() != m_content->size() || !isVisible()) {
        m_content->setGeometry(inViewport);
    } else if (!delta.isNull()) {
        scroll(delta.x(), delta.y());
    }
}

void ScrollViewport::paintEvent(QPaintEvent *event)
{
    const QColor colour = backdrop();
    if (colour.isValid()) {
        QPainter(this).fillRect(event->rect(), colour);
    }
}
