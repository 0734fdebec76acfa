#pragma once

#include "InfoViewModelProtocol.h"

// The toast that confirms a prompt was copied: the copy icon in the text colour and
// "prompt.copied", looked up when the model is made.
class PromptCopyTextInfo : public InfoViewModelProtocol
{
public:
    PromptCopyTextInfo();
};
