#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "PromptBuilderDelegate.h"
#include "PromptBuilderViewModelDelegate.h"
#include "Suggestions/PromptSuggestionCategory.h"

#include <QStringList>

// The prompt builder's state: the parts chosen so far (a copy of the chip editor's list),
// the category chosen last, and the hand-over of the assembled prompt. Made anew at each
// opening; nothing of it is stored.
class PromptBuilderViewModel
{
public:
    static inline const QString promptSeparator = QStringLiteral(", ");
    // How much of an applied prompt its event keeps, in characters as a reader counts them.
    static constexpr int appliedPromptEventLength = 150;

    PromptBuilderViewModel();

    // The builder screen; set by the screen.
    WeakDelegate<PromptBuilderViewModelDelegate> delegate;
    // Who takes the applied prompt; set by the opener.
    WeakDelegate<PromptBuilderDelegate> promptBuilderDelegate;

    // The category chips, in their order.
    const QList<PromptSuggestionCategory> &categories() const { return m_categories; }

    const QStringList &selectedPrompts() const { return m_selectedPrompts; }
    void setSelectedPrompts(const QStringList &prompts);

    PromptSuggestionCategory selectedCategory() const { return m_selectedCategory; }
    // Chooses the category and logs it, also when it was the chosen one already.
    void select(PromptSuggestionCategory category);

    // Hands the parts, joined with ", ", to the receiver when there is one, then logs them.
    void apply();

private:
    QList<PromptSuggestionCategory> m_categories;
    QStringList m_selectedPrompts;
    PromptSuggestionCategory m_selectedCategory = PromptSuggestionCategory::characters;
};
