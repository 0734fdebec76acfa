#pragma once

#include <QString>

// The owner of a chat input bar: hears its send and scan buttons.
class ChatInputViewDelegate
{
public:
    virtual ~ChatInputViewDelegate() = default;

    // The field's text, trimmed of white space and line breaks at both ends.
    virtual void didTapSend(const QString &text) = 0;
    virtual void didTapScanText() = 0;
};
