#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Shots by their framing, for photography.
class CameraAngles final : public PromptSuggestionVocabulary<CameraAngles>
{
public:
    CameraAngles();
};
