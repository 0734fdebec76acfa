#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Styles of building, for architecture.
class ArchitecturalStyles final : public PromptSuggestionVocabulary<ArchitecturalStyles>
{
public:
    ArchitecturalStyles();
};
