#pragma once

#include "RuleCheck.h"

#include <QString>
#include <memory>
#include <optional>

// What the prompt builder's chip editor shows, and the text committed in its typing
// field. The editor keeps its own copy. The three button titles travel with the
// configuration; the editor shows no such buttons.
struct ChipTextData
{
    QString title;
    std::optional<QString> topLeftActionButtonTitle;
    std::optional<QString> topRightActionButtonTitle;
    std::optional<QString> bottomActionButtonTitle;
    QString placeholder;
    QString userInput;
    // Carried with the configuration; neither the list nor the typed text is limited by it.
    int inputLimit = 0;
    std::shared_ptr<RuleCheck> checkForRules;
};
