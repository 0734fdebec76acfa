#pragma once

// Hears the prompt input's buttons and the start of its editing.
class TextInputViewDelegate
{
public:
    virtual ~TextInputViewDelegate() = default;

    virtual void didTapTopAction() = 0;
    virtual void didTapScanText() = 0;
    // Told before the clipboard is read.
    virtual void didTapPasteText() = 0;
    virtual void didBeginEditing() = 0;
};
