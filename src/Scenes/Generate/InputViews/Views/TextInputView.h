#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "Scenes/Generate/InputViews/Models/BasicTextData.h"
#include "TextInputViewDelegate.h"

#include <QWidget>

class Button;
class InsettedLabel;
class TextView;

// The multi-line prompt field: a caption, a bordered text area with a placeholder, and
// paste, clear and scan buttons inside the area's trailing edge. The text the user has
// committed (by ending editing, pasting, clearing, or a screen setting or appending
// text) is inputData().userInput; typing alone does not commit it.
class TextInputView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int titleSpacing = 12;
    static constexpr int textAreaHeight = 162;
    static constexpr int textAreaCornerRadius = 16;
    static constexpr int buttonSide = 32;
    static constexpr int topButtonHeight = 32;
    // From the text area's trailing edge: the scan and clear buttons, then the empty
    // counter label they stand on.
    static constexpr int buttonTrailingInset = 14;
    static constexpr int counterTrailingInset = 12;
    static constexpr int counterBottomInset = 6;
    static constexpr int pasteSpacing = 8;
    // The text keeps clear of the buttons on its trailing side (19.5 points elsewhere,
    // rounded to whole points).
    static constexpr QMargins promptTextContainerInset{20, 20, 60, 20};

    explicit TextInputView(const BasicTextData &inputData, QWidget *parent = nullptr);

    TextInputViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TextInputViewDelegate *delegate) { m_delegate = delegate; }

    const BasicTextData &inputData() const { return m_inputData; }
    bool hasText() const { return m_hasText; }
    TextView *inputTextView() const { return m_inputTextView; }

    // Replaces the text with `text` trimmed of white space at both ends.
    void setText(const QString &text);
    // Adds `text`, trimmed, behind the current text with `separator` between; on an
    // input showing its placeholder it sets the text instead.
    void appendText(const QString &text, const QString &separator);
    void clearTextView();
    void doneButtonAction();
    // Commits what is typed so far without ending editing, so that a reader of the
    // prompt never sees a stale text while the field still has the focus.
    void commitEditing();

private:
    void setup();
    void updateButtons();
    void pasteText();
    void textViewDidBeginEditing();
    void textViewDidChange();
    void textViewDidEndEditing();

    WeakDelegate<TextInputViewDelegate> m_delegate;
    BasicTextData m_inputData;
    InsettedLabel *m_titleLabel = nullptr;
    TextView *m_inputTextView = nullptr;
    Button *m_rightTopButton = nullptr;
    Button *m_scanTextButton = nullptr;
    Button *m_pasteTextButton = nullptr;
    Button *m_clearButton = nullptr;
    InsettedLabel *m_counterLabel = nullptr;
    bool m_hasText = false;
};
