#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// What a building is made of, for architecture.
class ConstructionMaterial final : public PromptSuggestionVocabulary<ConstructionMaterial>
{
public:
    ConstructionMaterial();
};
