#pragma once

#include "Scenes/PromptBuilder/Suggestions/PromptUIStyle.h"

#include <QString>

// What a picture card shows.
struct PromptSuggestionListInputViewCellModel
{
    QString title;
    QString imageName;
    PromptUIStyle style;
};
