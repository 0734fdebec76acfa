#pragma once

#include "RuleCheck.h"

#include <QString>
#include <memory>
#include <optional>

// What the prompt input shows, and the text the user has committed in it. The input
// keeps its own copy: the committed text is read back from the input, never from the
// copy its creator kept.
struct BasicTextData
{
    QString title;
    // The title of a button at the input's top trailing corner; none: no button.
    std::optional<QString> topActionButtonTitle;
    QString placeholder;
    QString userInput;
    // Carried with the configuration; the prompt's length is not limited by it.
    int inputLimit = 0;
    std::shared_ptr<RuleCheck> checkForRules;
};
