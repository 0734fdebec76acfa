#pragma once

#include <QString>

// Takes the prompt that the builder assembled; the screen that opened the builder
// closes it.
class PromptBuilderDelegate
{
public:
    virtual ~PromptBuilderDelegate() = default;

    // The builder's parts joined with ", ".
    virtual void didApplyPrompt(const QString &prompt) = 0;
};
