#pragma once

#include "Suggestions/PromptSuggestionCategory.h"

// The builder screen, told of its view model's changes.
class PromptBuilderViewModelDelegate
{
public:
    virtual ~PromptBuilderViewModelDelegate() = default;

    virtual void selectedPromptsDidChange() = 0;
    virtual void selectedCategoryDidChange(PromptSuggestionCategory category) = 0;
};
