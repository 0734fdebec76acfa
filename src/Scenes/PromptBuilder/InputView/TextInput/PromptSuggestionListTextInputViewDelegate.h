#pragma once

#include <QStringList>

// Hears every change of the chip editor's list, with the list as it now is, and the
// start of typing.
class PromptSuggestionListTextInputViewDelegate
{
public:
    virtual ~PromptSuggestionListTextInputViewDelegate() = default;

    virtual void didAddPrompts(const QStringList &prompts) = 0;
    virtual void didEnterCustomText(const QStringList &prompts) = 0;
    virtual void didRemovePrompt(const QStringList &prompts) = 0;
    virtual void didUndo(const QStringList &prompts) = 0;
    virtual void didRedo(const QStringList &prompts) = 0;
    virtual void didClearAll(const QStringList &prompts) = 0;
    virtual void didBeginEditing() = 0;
};
