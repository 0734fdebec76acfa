#pragma once

#include "ChatInputViewDelegate.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Controls/KeyboardNotifications.h"

#include <QWidget>

class AnchorLayout;
class BoxView;
class Button;
class InsettedLabel;
class TextView;

// A prompt bar for the bottom of a screen: a rounded panel with a multi-line field that
// shows a placeholder while empty, a counter of the characters against the limit, a
// scan button that gives way to a clear button once there is text, and a send button
// that hands the trimmed text to the owner. The field grows with its text up to a
// limit and then scrolls; the bar rises with the keyboard and falls with it.
//
// The bar's height follows from its parts: the panel's top margin, the field, and the
// room below it, which is the bottom margin above the safe area or, while the keyboard
// is up, enough to keep the field a margin above the keyboard. An owner lays it out
// with its size hint.
class ChatInputView : public QWidget
{
    Q_OBJECT

public:
    // Characters as a reader counts them (an emoji of several code points is one).
    static constexpr int maxLength = 600;
    // The field starts one line high (inputBarHeight) and grows to this.
    static constexpr int maxFieldHeight = 112;
    // Room above the field, and between the field and the keyboard.
    static constexpr qreal fieldTopMargin = LayoutConstants::spacing24;
    static constexpr qreal keyboardSpacing = LayoutConstants::spacing24;
    static constexpr int sendButtonSide = 44;
    static constexpr int sendTrailingInset = 18;
    static constexpr int sendBottomInset = 8;
    // The field runs this far under the send button.
    static constexpr int fieldUnderSend = 8;
    static constexpr int iconButtonSide = 32;
    static constexpr int iconButtonTrailingInset = 14;
    static constexpr int counterTrailingInset = 12;
    static constexpr int counterBottomInset = 6;
    static constexpr int fieldCornerRadius = 16;
    static constexpr int panelCornerRadius = int(LayoutConstants::spacing24);
    // The text keeps clear of the buttons inside the field on its trailing side (19.5
    // points elsewhere, rounded to whole points).
    static constexpr QMargins textContainerInset{20, 20, 60, 20};
    static constexpr qreal disabledSendAlpha = 0.4;

    explicit ChatInputView(QWidget *parent = nullptr);

    ChatInputViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ChatInputViewDelegate *delegate) { m_delegate = delegate; }

    // True while the field holds text the user typed (never the placeholder).
    bool hasText() const { return m_hasText; }
    // While set, the send button stays disabled; read at each refresh of the buttons.
    bool sendButtonForcedDisabled() const { return m_sendButtonForcedDisabled; }
    void setSendButtonForcedDisabled(bool disabled) { m_sendButtonForcedDisabled = disabled; }

    BoxView *inputContainerView() const { return m_inputContainerView; }
    TextView *textView() const { return m_textView; }

    // Empties the field as the clear button does: while editing it stays empty with the
    // keyboard up, otherwise it shows the placeholder.
    void clearTextView();
    // The field gives up the keyboard.
    void doneButtonAction();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setup();
    void textViewDidChange();
    void textViewDidEndEditing();
    bool allowsText(const QString &text) const;
    void refresh();
    void updateCounter();
    void updateFieldHeight();
    void updateButtons();
    void send();
    void keyboardWillShow(const KeyboardNotifications::Info &info);
    void keyboardWillHide(const KeyboardNotifications::Info &info);
    // Moves the field to `distance` above the safe area's bottom over `duration` seconds.
    void moveField(qreal distance, double duration);
    void pinField();
    int bottomSafeAreaInset() const;
    void followSafeArea();

    WeakDelegate<ChatInputViewDelegate> m_delegate;
    AnchorLayout *m_layout = nullptr;
    BoxView *m_inputContainerView = nullptr;
    TextView *m_textView = nullptr;
    Button *m_clearButton = nullptr;
    Button *m_scanTextButton = nullptr;
    Button *m_sendButton = nullptr;
    InsettedLabel *m_counterLabel = nullptr;
    bool m_hasText = false;
    bool m_sendButtonForcedDisabled = false;

    qreal m_fieldHeight = LayoutConstants::inputBarHeight;
    qreal m_fieldBottomDistance = LayoutConstants::inputBarBottomInset;
    int m_fieldAnimation = 0;
    int m_knownBottomInset = 0;
};
