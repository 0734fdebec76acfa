/*
 * Watches a text input's events, and a scroll area's viewport too, to open the edit menu. A
 * context-menu request opens it at once and is consumed. A left press starts a single-shot timer
 * that opens it at the press spot, unless a move beyond the slack, a release, a double click or
 * hiding stops the timer first. Every mouse event still reaches the input.
 */
#include "EditMenuTrigger.h"

#include "EditMenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QMouseEvent>

void EditMenuTrigger::attach(QWidget *input)
{
    // The trigger is parented to the input and is deleted with it, so nothing keeps the pointer.
    new EditMenuTrigger(input);
}

EditMenuTrigger::EditMenuTrigger(QWidget *input)
    : QObject(input)
    , m_input(input)
{
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(longPressMilliseconds);
    connect(&m_longPress, &QTimer::timeout, this, [this] { EditMenu::open(m_input, m_pressSpot); });
    input->installEventFilter(this);
    // A scrolling input gets its presses and its menu requests on its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(input)) {
        area->viewport()->installEventFilter(this);
    }
}

bool EditMenuTrigger::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        EditMenu::open(m_input, static_cast<QContextMenuEvent *>(event)->globalPos());
        // Returning true consumes the event, so Qt does not open its own context menu.
        return true;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressSpot = mouse->globalPosition().toPoint();
            m_longPress.start();
        }
        return false;
    }
    case QEvent::MouseMove:
        // A press at (100,100) moved to (106,105) has wandered 11, more than the slack of 10, so
        // the long press is cancelled.
        if ((static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_pressSpot).manhattanLength() >
            longPressSlack) {
            m_longPress.stop();
        }
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Hide:
        m_longPress.stop();
        return false;
    default:
        return false;
    }
}
