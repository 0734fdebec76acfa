/*
 * Keeps a widget covering its parent's full rect through event filters on the widget and its
 * current parent.
 */
#include "ParentFill.h"

#include <QEvent>

ParentFill::ParentFill(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
    follow();
}

void ParentFill::follow()
{
    if (m_parent) {
        m_parent->removeEventFilter(this);
    }
    // Moves the filter from the old parent to the new one, so only the current parent's resizes
    // resize the widget.
    m_parent = m_widget->parentWidget();
    if (m_parent) {
        m_parent->installEventFilter(this);
        m_widget->setGeometry(m_parent->rect());
    }
}

bool ParentFill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::ParentChange) {
        follow();
    } else if (watched == m_parent && event->type() == QEvent::Resize) {
        m_widget->setGeometry(m_parent->rect());
    }
    return false;
}
