/*
 * Tracks editing state: focusIn begins only once, focusOut ignores activation and popup reasons,
 * and end clears and reports prior state.
 */
#include "EditingFocus.h"

bool EditingFocus::focusIn()
{
    if (m_editing) {
        return false;
    }
    m_editing = true;
    return true;
}

bool EditingFocus::focusOut(Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return false;
    }
    return end();
}

bool EditingFocus::end()
{
    const bool wasEditing = m_editing;
    m_editing = false;
    return wasEditing;
}
