#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionVocabulary.h"

// Lens and focus effects, for photography.
class CameraAdjustments final : public PromptSuggestionVocabulary<CameraAdjustments>
{
public:
    CameraAdjustments();
};
