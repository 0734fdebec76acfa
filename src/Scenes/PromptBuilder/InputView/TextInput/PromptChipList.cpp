/*
 * Keeps the chip list and moves whole copies of it between the undo and redo stacks. Each edit
 * calls rememberForUndo before it changes the list, so the pushed copy is the list as it was. Undo
 * and redo share travel and differ only in which stack they take from.
 */
#include "PromptChipList.h"

void PromptChipList::rememberForUndo()
{
    m_history.undoHistory.push(m_prompts);
    m_history.redoHistory = {};
}

PromptChipList::Change PromptChipList::add(const QStringList &fragments)
{
    rememberForUndo();
    m_prompts.append(fragments);
    return Change::added;
}

std::optional<PromptChipList::Change> PromptChipList::insertTypedText(const QString &text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    rememberForUndo();
    // prepend puts the typed text at index 0, so it shows as the first chip.
    m_prompts.prepend(text);
    return Change::enteredCustomText;
}

std::optional<PromptChipList::Change> PromptChipList::remove(qsizetype index)
{
    if (index < 0 || index >= m_prompts.size()) {
        return std::nullopt;
    }
    rememberForUndo();
    m_prompts.removeAt(index);
    return Change::removed;
}

std::optional<PromptChipList::Change> PromptChipList::undo()
{
    return travel(m_history.undoHistory, m_history.redoHistory, Change::undone);
}

std::optional<PromptChipList::Change> PromptChipList::redo()
{
    return travel(m_history.redoHistory, m_history.undoHistory, Change::redone);
}

std::optional<PromptChipList::Change> PromptChipList::travel(Stack<QStringList> &from, Stack<QStringList> &to,
                                                             Change change)
{
    std::optional<QStringList> snapshot = from.pop();
    // An empty stack changes nothing, not even the other stack.
    if (!snapshot) {
        return std::nullopt;
    }
    to.push(m_prompts);
    m_prompts = std::move(*snapshot);
    return change;
}

PromptChipList::Change PromptChipList::clearAll()
{
    m_history = {};
    m_prompts.clear();
    return Change::clearedAll;
}
