#pragma once

#include <QStringList>

class PromptSuggestionListInputView;

// Hears which suggestion of a section was tapped.
class PromptSuggestionListInputViewDelegate
{
public:
    virtual ~PromptSuggestionListInputViewDelegate() = default;

    // `prompts` are the tapped suggestion's fragments, in order.
    virtual void didSelectSuggestion(PromptSuggestionListInputView &section, const QStringList &prompts) = 0;
};
