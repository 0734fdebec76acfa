#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Whole prompt recipes: many fragments each, for every category, drawn as wide cards.
class ReadyToUse final : public PromptSuggestionVocabulary<ReadyToUse>
{
public:
    ReadyToUse();
};
