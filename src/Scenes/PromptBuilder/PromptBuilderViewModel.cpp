/*
 * Keeps the builder's chosen parts and category and reports each change to the screen through a
 * weak delegate. apply() joins the parts and hands the result to the opener's weak delegate.
 * Either delegate may be unset or gone; then only the call to it is skipped, and the rest, logging
 * included, still happens.
 */
#include "PromptBuilderViewModel.h"

#include "Analytics/AnalyticsManager.h"
#include "Platform/Foundation/UserPerceivedText.h"

using namespace Qt::StringLiterals;

PromptBuilderViewModel::PromptBuilderViewModel()
    : m_categories(PromptSuggestionCategory::allCases())
{}

void PromptBuilderViewModel::setSelectedPrompts(const QStringList &prompts)
{
    // Replaced, not merged; an unchanged list still calls back to the screen.
    m_selectedPrompts = prompts;
    if (PromptBuilderViewModelDelegate *screen = delegate.get()) {
        screen->selectedPromptsDidChange();
    }
}

void PromptBuilderViewModel::select(PromptSuggestionCategory category)
{
    m_selectedCategory = category;
    if (PromptBuilderViewModelDelegate *screen = delegate.get()) {
        screen->selectedCategoryDidChange(category);
    }
    AnalyticsManager::shared().logEvent(Event::categoryClicked,
                                        AnalyticsParameters{{u"CategoryId"_s, category.rawValue()}});
}

void PromptBuilderViewModel::apply()
{
    // For example, ["a cat", "oil painting"] gives "a cat, oil painting". An empty list gives an
    // empty string, which is still handed over and logged.
    const QString prompt = m_selectedPrompts.join(promptSeparator);
    if (PromptBuilderDelegate *receiver = promptBuilderDelegate.get()) {
        receiver->didApplyPrompt(prompt);
    }
    AnalyticsManager::shared().logEvent(
        Event::presetApplied,
        AnalyticsParameters{{u"Prompts"_s, UserPerceivedText::prefix(prompt, appliedPromptEventLength)}});
}
