#pragma once

#include "PromptSuggestionCategory.h"
#include "PromptSuggestionGroup.h"
#include "PromptUIStyle.h"

#include <QList>
#include <QString>
#include <memory>

// How the builder and its sections read a vocabulary. A section keeps the vocabulary
// as it came and a copy of its own whose suggestions it narrows to one category; only
// a holder's own copy of the suggestions is ever changed.
class PromptSuggestionListProtocol
{
public:
    virtual ~PromptSuggestionListProtocol() = default;

    // The vocabulary's fixed key: its analytics name and the localization key of its title.
    virtual QString staticName() const = 0;
    // Looked up once, when the vocabulary is made.
    virtual QString title() const = 0;
    virtual QList<PromptSuggestionCategory> categories() const = 0;
    virtual PromptUIStyle ui() const = 0;
    virtual const PromptSuggestionGroup &promptGroup() const = 0;
    virtual PromptSuggestionGroup &promptGroup() = 0;

    // An independent copy, of the same vocabulary type.
    virtual std::unique_ptr<PromptSuggestionListProtocol> clone() const = 0;
};
