#pragma once

#include "PromptSuggestionListHistoryHelper.h"

#include <QStringList>
#include <optional>

// The chip editor's list of prompt parts and its undo and redo history, without any
// widget. Every edit keeps the list as it was for undo and forgets what redo held; undo
// and redo trade whole snapshots between the two histories; clearing all empties both,
// so it cannot be undone. Nothing is trimmed, merged or limited: a part of one space
// and the same part twice are both kept.
class PromptChipList
{
public:
    // What an operation did, for the editor to report.
    enum class Change
    {
        added,
        enteredCustomText,
        removed,
        undone,
        redone,
        clearedAll,
    };

    const QStringList &prompts() const { return m_prompts; }
    const PromptSuggestionListHistoryHelper &history() const { return m_history; }
    bool canUndo() const { return !m_history.undoHistory.isEmpty(); }
    bool canRedo() const { return !m_history.redoHistory.isEmpty(); }

    // Appends the fragments at the end, in their order.
    Change add(const QStringList &fragments);
    // Text typed and committed: it goes in front of every chip, as it is. A text without
    // any character adds nothing.
    std::optional<Change> insertTypedText(const QString &text);
    // Removes the chip at `index`, that one only; nothing for an index out of range.
    std::optional<Change> remove(qsizetype index);
    // Nothing while there is nothing to undo or to redo.
    std::optional<Change> undo();
    std::optional<Change> redo();
    Change clearAll();

private:
    // Before an edit: the list as it is can be gone back to, and nothing is left to redo.
    void rememberForUndo();
    // Undo and redo: the list becomes the top of `from`, and what it was goes onto `to`.
    std::optional<Change> travel(Stack<QStringList> &from, Stack<QStringList> &to, Change change);

    QStringList m_prompts;
    PromptSuggestionListHistoryHelper m_history;
};
