#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Films, cameras and photographic processes, for photography.
class VariousCameraTypes final : public PromptSuggestionVocabulary<VariousCameraTypes>
{
public:
    VariousCameraTypes();
};
