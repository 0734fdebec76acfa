#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptUIStyle.h"

#include <QString>

// What a text-only card shows.
struct PromptSuggestionListTextInputViewCellModel
{
    QString title;
    PromptUIStyle style;
};
