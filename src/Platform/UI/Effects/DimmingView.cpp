#include "DimmingView.h"

#include "ParentFill.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

DimmingView::DimmingView(QWidget *parent, const QColor &color)
    : QWidget(parent)
    , m_color(color)
{
    setObjectName(QStringLiteral("dimmingView"));
    setFocusPolicy(Qt::StrongFocus);
    new ParentFill(this);
    raise();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

DimmingView::~DimmingView()
{
    // Tearing the widget down moves the focus; this part of it must not hear of that.
    disconnect(qApp, nullptr, this, nullptr);
}

void DimmingView::setColor(const QColor &color)
{
    m_color = color;
    update();
}

bool DimmingView::covers(const QWidget *widget) const
{
    const QWidget *host = parentWidget();
    if (!host || !widget || widget == this || isAncestorOf(widget)) {
        return false;
    }
    if (widget == host) {
        return true;
    }
    const QWidget *branch = widget;
    while (branch && branch->parentWidget() != host) {
        branch = branch->parentWidget();
    }
    if (!branch) {
        return false;
    }
    // The parent's children are listed from the bottom of the stack to the top.
    const QObjectList &stack = host->children();
    return stack.indexOf(branch) < stack.indexOf(this);
}

bool DimmingView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Accepting the override makes a shortcut arrive here as a plain key, so no
    // window shortcut fires either.
    case QEvent::ShortcutOverride:
        // Accepted events do not travel on to the parent.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void DimmingView::focusChanged(QWidget *now)
{
    if (isVisible() && covers(now)) {
        setFocus(Qt::OtherFocusReason);
    }
}

void DimmingView::paintEvent(QPaintEvent *)
{
    if (m_color.alpha() > 0) {
        QPainter(this).fillRect(rect(), m_color);
    }
}

void DimmingView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWidget *focused = window()->focusWidget();
    if (covers(focused)) {
        m_focusBefore = focused;
    }
    setFocus(Qt::OtherFocusReason);
}

void DimmingView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Focus goes back unless the user has since moved it to something above this view.
    const QWidget *now = window()->focusWidget();
    if (m_focusBefore && (!now || now == this || covers(now))) {
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    }
    m_focusBefore = nullptr;
}
