#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Painters of old: city views first, then portraits.
class PaintedBy final : public PromptSuggestionVocabulary<PaintedBy>
{
public:
    PaintedBy();
};
