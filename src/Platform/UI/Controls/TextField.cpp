#include "TextField.h"

#include "Platform/UI/Theme/ViewPalette.h"

#include <QFocusEvent>

TextField::TextField(QWidget *parent)
    : QLineEdit(parent)
{
    // Editing begins with a tap (the window's InputRouter gives the focus then) or in code:
    // never with a press that may still become a drag, nor because the window came up.
    setFocusPolicy(Qt::NoFocus);
    setFrame(false);
    // The field draws no panel of its own: what lies behind it shows through.
    ViewPalette::setColor(this, QPalette::Base, Qt::transparent);
}

void TextField::setTextColor(const QColor &color)
{
    ViewPalette::setColor(this, QPalette::Text, color);
}

void TextField::setPlaceholderColor(const QColor &color)
{
    ViewPalette::setColor(this, QPalette::PlaceholderText, color);
}

void TextField::endEditing()
{
    clearFocus();
    // Without an active window no focus-out comes; editing ends all the same.
    if (m_editing.end()) {
        emit didEndEditing();
    }
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_editing.focusIn()) {
        emit didBeginEditing();
    }
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_editing.focusOut(event->reason())) {
        emit didEndEditing();
    }
}
