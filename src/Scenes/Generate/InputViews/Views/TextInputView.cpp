/*
 * Builds the prompt field's widgets in one setup pass and keeps two things in step: m_hasText,
 * which picks whether the clear or the scan button shows, and inputData().userInput, the committed
 * text. setText, appendText, paste and clear write both at once and then call updateButtons.
 * Signals from the text view drive the rest: typing refreshes only m_hasText and the buttons, and
 * the end of editing copies the text into userInput. Each delegate call is skipped when the weak
 * delegate returns null.
 */
#include "TextInputView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Localization/Localization.h"
#include "Persistence/HapticGate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <QClipboard>
#include <QGuiApplication>

TextInputView::TextInputView(const BasicTextData &inputData, QWidget *parent)
    : QWidget(parent)
    , m_inputData(inputData)
{
    setObjectName(QStringLiteral("textInputView"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setup();
}

void TextInputView::setup()
{
    m_titleLabel = new InsettedLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("textInputTitle"));
    m_titleLabel->setText(m_inputData.title);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::medium(16));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());

    // The top button exists only when the data gives it a title; otherwise m_rightTopButton stays
    // null, and the layout below checks for that.
    if (m_inputData.topActionButtonTitle) {
        m_rightTopButton = new Button(this);
        m_rightTopButton->setObjectName(QStringLiteral("textInputTopAction"));
        m_rightTopButton->setTitle(*m_inputData.topActionButtonTitle);
        m_rightTopButton->setContentInsets(QMargins(15, 9, 15, 9));
        m_rightTopButton->setFont(AppFonts::bold(14));
        m_rightTopButton->setTitleColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.6));
        m_rightTopButton->setBackgroundColor(AppColors::withAlpha(AppColors::secondaryBackground(), 0.1));
        m_rightTopButton->setCornerRadius(16);
        m_rightTopButton->setHapticMode(HapticMode::heavy);
        m_rightTopButton->setAction([this] {
            if (auto *delegate = m_delegate.get()) {
                delegate->didTapTopAction();
            }
        });
    }

    m_inputTextView = new TextView(this);
    m_inputTextView->setObjectName(QStringLiteral("promptTextView"));
    m_inputTextView->setPlaceholder(m_inputData.placeholder);
    m_inputTextView->setPlaceholderColor(AppColors::secondaryTextColor());
    m_inputTextView->setTextColor(AppColors::primaryTextColor());
    m_inputTextView->setTextInsets(promptTextContainerInset);
    m_inputTextView->setFont(AppFonts::regular(14));
    m_inputTextView->setBoxLook(
        {QColor(), textAreaCornerRadius, 2.0, AppColors::withAlpha(AppColors::primaryTextColor(), 0.2)});
    // The done bar's tap goes to doneButtonAction, which ends editing.
    auto *doneBar = new DoneBar(localizedString(QStringLiteral("Done")));
    doneBar->setTitleColor(AppColors::primaryTextColor());
    connect(doneBar, &DoneBar::doneTapped, this, &TextInputView::doneButtonAction);
    m_inputTextView->setDoneBar(doneBar);
    connect(m_inputTextView, &TextView::didBeginEditing, this, &TextInputView::textViewDidBeginEditing);
    connect(m_inputTextView, &TextView::didChange, this, &TextInputView::textViewDidChange);
    connect(m_inputTextView, &TextView::didEndEditing, this, &TextInputView::textViewDidEndEditing);

    m_counterLabel = new InsettedLabel(this);
    m_counterLabel->setObjectName(QStringLiteral("textInputCounter"));
    m_counterLabel->setFont(AppFonts::bold(11));
    m_counterLabel->setTextColor(AppColors::withAlpha(AppColors::secondaryTextColor(), 0.6));
    m_counterLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);

    // The buttons inside the text area leave its editing going, as on the phone.
    const auto makeIconButton = [this](const QString &name, const QImage &image, const QColor &tint) {
        auto *button = new Button(this);
        button->setObjectName(name);
        button->setImage(image);
        button->setTintColor(tint);
        return button;
    };
    const qreal ratio = devicePixelRatioF();
    // Icons are drawn 8 pixels smaller than their 32-pixel buttons, so 24 by 24.
    const QSize iconSize(buttonSide - 8, buttonSide - 8);
    m_scanTextButton = makeIconButton(QStringLiteral("scanTextButton"),
                                      ImageAssets::image(QStringLiteral("text.viewfinder"), iconSize, ratio),
                                      AppColors::secondaryTextColor());
    m_scanTextButton->setAction([this] {
        if (auto *delegate = m_delegate.get()) {
            delegate->didTapScanText();
        }
    });

    QImage pasteImage = ImageAssets::image(QStringLiteral("clipboard"), iconSize, ratio);
    // The clipboard icon is flipped left to right in right-to-left layouts.
    if (layoutDirection() == Qt::RightToLeft) {
        pasteImage = pasteImage.mirrored(true, false);
    }
    m_pasteTextButton = makeIconButton(QStringLiteral("pasteTextButton"), pasteImage,
                                       AppColors::withAlpha(AppColors::secondaryTextColor(), 0.8));
    m_pasteTextButton->setAction([this] { pasteText(); });

    m_clearButton = makeIconButton(QStringLiteral("clearTextButton"),
                                   ImageAssets::image(QStringLiteral("clearText"), iconSize, ratio),
                                   AppColors::primaryTextColor());
    m_clearButton->setAction([this] { clearTextView(); });
    // Hidden until there is text; updateButtons takes over from then on.
    m_clearButton->hide();

    auto *layout = new AnchorLayout(this);
    layout->pin(m_titleLabel)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing);
    if (m_rightTopButton) {
        layout->pin(m_rightTopButton)
            .top(Anchor::parent().top)
            .trailing(Anchor::parent().trailing)
            .centerY(Anchor::of(m_titleLabel).centerY)
            .height(topButtonHeight);
    }
    // Pinning the text area to the parent's bottom makes the widget's height the title plus 12
    // plus 162.
    layout->pin(m_inputTextView)
        .top(Anchor::of(m_titleLabel).bottom + titleSpacing)
        .height(textAreaHeight)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    // The counter never shows text; it is only where the buttons stand.
    layout->pin(m_counterLabel)
        .height(0)
        .bottom(Anchor::of(m_inputTextView).bottom - counterBottomInset)
        .trailing(Anchor::of(m_inputTextView).trailing - counterTrailingInset);
    // Scan and clear share one spot; updateButtons shows just one of them at a time.
    for (Button *button : {m_scanTextButton, m_clearButton}) {
        layout->pin(button)
            .width(buttonSide)
            .height(buttonSide)
            .trailing(Anchor::of(m_inputTextView).trailing - buttonTrailingInset)
            .bottom(Anchor::of(m_counterLabel).top);
    }
    // Paste stands 8 above the scan button's spot and shows whichever of the two is visible.
    layout->pin(m_pasteTextButton)
        .width(buttonSide)
        .height(buttonSide)
        .trailing(Anchor::of(m_scanTextButton).trailing)
        .bottom(Anchor::of(m_scanTextButton).top - pasteSpacing);
}

void TextInputView::updateButtons()
{
    // Clear shows only with text and scan only without; paste is never hidden here.
    m_clearButton->setEnabled(m_hasText);
    m_clearButton->setVisible(m_hasText);
    m_scanTextButton->setEnabled(!m_hasText);
    m_scanTextButton->setVisible(!m_hasText);
}

void TextInputView::setText(const QString &text)
{
    const QString trimmed = text.trimmed();
    m_inputTextView->setText(trimmed);
    m_inputData.userInput = trimmed;
    // The view counts as holding text whatever `text` was, which is why appendText also checks for
    // the placeholder.
    m_hasText = true;
    updateButtons();
}

// The current text is kept as it is and only `text` is trimmed: "a cat" with ", " and " on a roof
// " gives "a cat, on a roof".
void TextInputView::appendText(const QString &text, const QString &separator)
{
    // After a blank text the placeholder can be back while the view still counts as
    // holding text; nothing is appended to a placeholder.
    if (!m_hasText || m_inputTextView->isShowingPlaceholder()) {
        setText(text);
        return;
    }
    m_inputTextView->setText(m_inputTextView->text() + separator + text.trimmed());
    m_inputData.userInput = m_inputTextView->text();
    updateButtons();
}

void TextInputView::pasteText()
{
    // The tap and the delegate call happen even when the clipboard turns out to be empty.
    performWithHaptic(HapticMode::light, [] {});
    if (auto *delegate = m_delegate.get()) {
        delegate->didTapPasteText();
    }
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty()) {
        return;
    }
    // Pasted text is joined with no separator and the whole result trimmed by setText: "a cat" and
    // " asleep " give "a cat asleep".
    setText(m_hasText ? m_inputTextView->text() + pasted : pasted);
}

void TextInputView::clearTextView()
{
    m_inputData.userInput.clear();
    // While the user is editing the area is only emptied, leaving no placeholder under the cursor;
    // otherwise the placeholder comes back.
    if (m_inputTextView->isEditing()) {
        m_inputTextView->setText(QString());
    } else {
        m_inputTextView->showPlaceholder();
    }
    m_hasText = false;
    updateButtons();
}

void TextInputView::doneButtonAction()
{
    m_inputTextView->endEditing();
}

// Outside editing userInput already holds the last commit, so nothing is read.
void TextInputView::commitEditing()
{
    if (m_inputTextView->isEditing()) {
        m_inputData.userInput = m_inputTextView->text();
    }
}

void TextInputView::textViewDidBeginEditing()
{
    // The placeholder has just gone: the area is empty until the user types.
    if (m_inputTextView->text().isEmpty()) {
        // Set only on an empty area; text already there keeps its state.
        m_hasText = false;
    }
    if (auto *delegate = m_delegate.get()) {
        delegate->didBeginEditing();
    }
}

void TextInputView::textViewDidChange()
{
    // Typing updates the buttons but leaves userInput to be committed later.
    m_hasText = !m_inputTextView->text().isEmpty();
    updateButtons();
}

void TextInputView::textViewDidEndEditing()
{
    // An empty area shows its placeholder again (the text view does that itself).
    m_inputData.userInput = m_inputTextView->text();
}
