#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Kinds of drawing and animation, for characters.
class DescriptiveTerms final : public PromptSuggestionVocabulary<DescriptiveTerms>
{
public:
    DescriptiveTerms();
};
