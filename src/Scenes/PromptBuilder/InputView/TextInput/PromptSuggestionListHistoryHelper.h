#pragma once

#include "Stack.h"

#include <QStringList>

// The chip list's history: each snapshot is a whole copy of the list as it was, taken
// before an edit or a redo (undo) or before an undo (redo). It lives as long as the
// chip editor and is never stored.
struct PromptSuggestionListHistoryHelper
{
    Stack<QStringList> undoHistory;
    Stack<QStringList> redoHistory;
};
