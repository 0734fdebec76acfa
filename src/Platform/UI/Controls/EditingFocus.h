#pragma once

#include <Qt>

// Turns a text input's focus changes into the phone's begin and end of editing.
// Focus that leaves with the window's activation or for a popup (the context menu)
// comes back to the same input, so it neither ends nor begins editing.
class EditingFocus
{
public:
    // True when this focus-in begins editing.
    bool focusIn();
    // True when this focus-out ends editing.
    bool focusOut(Qt::FocusReason reason);
    // Ends editing whether or not a focus-out came (the window may not be active);
    // true when it was editing.
    bool end();
    bool isEditing() const { return m_editing; }

private:
    bool m_editing = false;
};
