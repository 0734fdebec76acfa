#pragma once

#include "PromptSuggestion.h"

#include <QList>

// A vocabulary's suggestions in display order.
struct PromptSuggestionGroup
{
    QList<PromptSuggestion> promptSuggestions;
};
