/*
 * Builds the chip editor: a heading beside undo, redo and clear-all buttons, and a bordered box
 * that holds the chips over a text field with its own clear button. The chip list and its history
 * live in m_chips. Each operation on them goes through apply, which reloads the chips, fits the
 * chip area to their height, refreshes the history buttons and passes the whole list to the
 * delegate. Typed text becomes a chip only when editing ends, and tapping a chip removes it. The
 * collection view counts, sizes and fills its chips from m_chips.
 */
#include "PromptSuggestionListTextInputView.h"

#include "Analytics/AnalyticsManager.h"
#include "ChipCollectionViewCell.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/UserPerceivedText.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewFlowLayout.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The chip area of an empty list: practically no height, yet more than none.
constexpr qreal emptyChipsHeight = std::numeric_limits<qreal>::denorm_min();

} // namespace

PromptSuggestionListTextInputView::PromptSuggestionListTextInputView(const ChipTextData &inputData,
                                                                     QWidget *parent)
    : QWidget(parent)
    , m_inputData(inputData)
    , m_chipsHeight(emptyChipsHeight)
{
    setObjectName(u"promptSuggestionListTextInputView"_s);
    // Fixed vertically, so the editor's height is its size hint rather than the room it is given.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setupView();
}

void PromptSuggestionListTextInputView::setupView()
{
    m_titleLabel = new InsettedLabel(this);
    m_titleLabel->setObjectName(u"chipEditorTitle"_s);
    m_titleLabel->setText(m_inputData.title);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::bold(18));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());

    m_inputTextViewContainer = new BoxView({QColor(), TextInputView::textAreaCornerRadius, boxBorderWidth,
                                            AppColors::withAlpha(AppColors::primaryTextColor(), 0.2)},
                                           this);
    m_inputTextViewContainer->setObjectName(u"chipEditorBox"_s);
    // The box holds the chips and the field, which take taps of their own.
    m_inputTextViewContainer->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_chipsCollectionView = new CollectionView(
        ChipCollectionViewCell::makeLayout([this](int item) { return m_chips.prompts().at(item); }),
        m_inputTextViewContainer);
    m_chipsCollectionView->setObjectName(u"chipsCollectionView"_s);
    // Only the sides are inset; the gap above the chips is chipsTop in the container layout.
    m_chipsCollectionView->setContentInset({chipsSideInset, 0, chipsSideInset, 0});
    m_chipsCollectionView->registerCell<ChipCollectionViewCell>();
    m_chipsCollectionView->applyRTLLayoutIfNeeded(Qt::Vertical);
    m_chipsCollectionView->setDataSource(this);
    m_chipsCollectionView->setDelegate(this);
    // Watched so that eventFilter hears of the collection's resizes.
    m_chipsCollectionView->installEventFilter(this);

    m_inputTextView = new TextView(m_inputTextViewContainer);
    m_inputTextView->setObjectName(u"chipEditorTextView"_s);
    m_inputTextView->setPlaceholder(m_inputData.placeholder);
    m_inputTextView->setPlaceholderColor(AppColors::secondaryTextColor());
    m_inputTextView->setTextColor(AppColors::primaryTextColor());
    m_inputTextView->setFont(AppFonts::regular(14));
    m_inputTextView->setTextInsets(TextInputView::promptTextContainerInset);
    // Return ends editing, and ending editing commits the text as a chip.
    m_inputTextView->setReturnKeyEndsEditing(true);
    connect(m_inputTextView, &TextView::didBeginEditing, this,
            &PromptSuggestionListTextInputView::textViewDidBeginEditing);
    connect(m_inputTextView, &TextView::didChange, this,
            &PromptSuggestionListTextInputView::textViewDidChange);
    connect(m_inputTextView, &TextView::didEndEditing, this,
            &PromptSuggestionListTextInputView::textViewDidEndEditing);

    m_counterLabel = new InsettedLabel(m_inputTextViewContainer);
    m_counterLabel->setObjectName(u"chipEditorCounter"_s);
    m_counterLabel->setFont(AppFonts::bold(11));
    m_counterLabel->setTextColor(AppColors::withAlpha(AppColors::secondaryTextColor(), 0.6));
    m_counterLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);

    m_clearButton = new Button(m_inputTextViewContainer);
    m_clearButton->setObjectName(u"chipEditorClearTextButton"_s);
    // The icon is 8 points narrower and shorter than the button around it.
    m_clearButton->setImage(ImageAssets::image(
        u"clearText"_s, QSize(TextInputView::buttonSide - 8, TextInputView::buttonSide - 8),
        devicePixelRatioF()));
    m_clearButton->setTintColor(AppColors::primaryTextColor());
    m_clearButton->setAction([this] { clearTextView(); });
    // Starts hidden and disabled; updateClearButton keeps both in step with m_hasText.
    m_clearButton->hide();
    m_clearButton->setEnabled(false);

    m_textViewActionStackView = new QWidget(this);
    m_textViewActionStackView->setObjectName(u"chipEditorActions"_s);
    auto *actions = new QHBoxLayout(m_textViewActionStackView);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(int(actionSpacing));
    m_undoTextButton = makeHistoryButton(u"undo"_s, &PromptSuggestionListTextInputView::undo);
    m_undoTextButton->setObjectName(u"undoTextButton"_s);
    m_redoTextButton = makeHistoryButton(u"redo"_s, &PromptSuggestionListTextInputView::redo);
    m_redoTextButton->setObjectName(u"redoTextButton"_s);
    m_clearAllButton = new Button;
    m_clearAllButton->setObjectName(u"clearAllButton"_s);
    m_clearAllButton->setTitle(localizedString(u"promptBuilder.clearAll"_s));
    m_clearAllButton->setFont(AppFonts::medium(12));
    m_clearAllButton->setTitleColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.6));
    m_clearAllButton->setContentInsets(QMargins(16, 8, 16, 8));
    m_clearAllButton->setCornerRadius(16);
    m_clearAllButton->setBorder(1.5, AppColors::withAlpha(AppColors::secondaryBackground(), 0.1));
    m_clearAllButton->setFixedHeight(int(clearAllHeight));
    m_clearAllButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_clearAllButton->setHapticMode(HapticMode::heavy);
    m_clearAllButton->setAction([this] { clearAll(); });
    // The three buttons have no parent until addWidget hands them to the action row.
    for (Button *button : {m_undoTextButton, m_redoTextButton, m_clearAllButton}) {
        actions->addWidget(button, 0, Qt::AlignVCenter);
    }
    // The history is empty here, so both history buttons start disabled.
    updateHistoryButtons();

    auto *layout = new AnchorLayout(this);
    // The action row is pinned first, since the heading and the box both hang from it.
    layout->pin(m_textViewActionStackView).top(Anchor::parent().top).trailing(Anchor::parent().trailing);
    // A long heading wraps rather than run under the buttons.
    layout->pin(m_titleLabel)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::of(m_textViewActionStackView).leading - titleToActions)
        .centerY(Anchor::of(m_textViewActionStackView).centerY);
    layout->pin(m_inputTextViewContainer)
        .top(Anchor::of(m_textViewActionStackView).bottom + actionsToBox)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);

    m_containerLayout = new AnchorLayout(m_inputTextViewContainer);
    // Pins the chips, placing them before the field, whose top hangs from their bottom.
    resizeChipsToContent();
    m_containerLayout->pin(m_inputTextView)
        .top(Anchor::of(m_chipsCollectionView).bottom)
        .height(TextInputView::textAreaHeight)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    // The counter never shows text; it is only where the clear button stands.
    m_containerLayout->pin(m_counterLabel)
        .height(0)
        .bottom(Anchor::of(m_inputTextView).bottom - TextInputView::counterBottomInset)
        .trailing(Anchor::of(m_inputTextView).trailing - TextInputView::counterTrailingInset);
    // The button's bottom meets the zero-high counter, so the button stands counterBottomInset
    // above the field's bottom.
    m_containerLayout->pin(m_clearButton)
        .width(TextInputView::buttonSide)
        .height(TextInputView::buttonSide)
        .trailing(Anchor::of(m_inputTextView).trailing - TextInputView::buttonTrailingInset)
        .bottom(Anchor::of(m_counterLabel).top);
}

Button *
PromptSuggestionListTextInputView::makeHistoryButton(const QString &imageName,
                                                     void (PromptSuggestionListTextInputView::*action)())
{
    auto *button = new Button;
    // Sized first, since the image is made at the button's size.
    button->setFixedSize(int(historyButtonSide), int(historyButtonSide));
    // Back and forth follow the reading direction.
    QImage image = ImageAssets::image(imageName, button->size(), devicePixelRatioF());
    if (layoutDirection() == Qt::RightToLeft) {
        image = image.mirrored(true, false);
    }
    button->setImage(image);
    button->setDisabledAlpha(historyDisabledAlpha);
    button->setHapticMode(HapticMode::heavy);
    // The member pointer lets undo and redo share this one maker.
    button->setAction([this, action] { (this->*action)(); });
    return button;
}

void PromptSuggestionListTextInputView::addPrompts(const QStringList &prompts)
{
    // add always reports a change, so even an empty fragment list pushes an undo step, reloads the
    // chips and reaches the delegate.
    const PromptChipList::Change change = m_chips.add(prompts);
    updateClearButton();
    apply(change);
}

void PromptSuggestionListTextInputView::undo()
{
    // With an empty stack nothing reloads and the delegate hears nothing.
    apply(m_chips.undo());
}

void PromptSuggestionListTextInputView::redo()
{
    apply(m_chips.redo());
}

void PromptSuggestionListTextInputView::clearAll()
{
    // The history goes along with the chips, so after the reload both history buttons are
    // disabled.
    apply(m_chips.clearAll());
}

void PromptSuggestionListTextInputView::apply(std::optional<PromptChipList::Change> change)
{
    // No change means the list is as it was, so there is no reload and no report.
    if (!change) {
        return;
    }
    reloadChips();
    // With no delegate the chips are still reloaded; only the report is skipped.
    PromptSuggestionListTextInputViewDelegate *delegate = m_delegate.get();
    if (!delegate) {
        return;
    }
    const QStringList &prompts = m_chips.prompts();
    // Each kind of change has its own delegate call. Each call gets the whole list after the
    // change, not the part that changed; for example, removing the second of three chips reports
    // the remaining two.
    switch (*change) {
    case PromptChipList::Change::added:
        delegate->didAddPrompts(prompts);
        break;
    case PromptChipList::Change::enteredCustomText:
        delegate->didEnterCustomText(prompts);
        break;
    case PromptChipList::Change::removed:
        delegate->didRemovePrompt(prompts);
        break;
    case PromptChipList::Change::undone:
        delegate->didUndo(prompts);
        break;
    case PromptChipList::Change::redone:
        delegate->didRedo(prompts);
        break;
    case PromptChipList::Change::clearedAll:
        delegate->didClearAll(prompts);
        break;
    }
}

void PromptSuggestionListTextInputView::reloadChips()
{
    // Reload before measuring, so resizeChipsToContent reads the new content height.
    m_chipsCollectionView->reloadData();
    resizeChipsToContent();
    updateHistoryButtons();
}

void PromptSuggestionListTextInputView::resizeChipsToContent()
{
    // An empty list takes emptyChipsHeight, whatever the collection reports.
    const qreal height =
        m_chips.prompts().isEmpty() ? emptyChipsHeight : m_chipsCollectionView->contentSize().height();
    // Skips re-pinning when the height is unchanged; the count check lets the first call, made
    // before anything is pinned in the box, go through.
    if (height == m_chipsHeight && m_containerLayout->count() > 0) {
        return;
    }
    m_chipsHeight = height;
    m_containerLayout->pin(m_chipsCollectionView)
        .top(Anchor::parent().top + chipsTop)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(height);
    // The editor, and the page around it, take the new height at once.
    m_containerLayout->activate();
    updateGeometry();
}

bool PromptSuggestionListTextInputView::eventFilter(QObject *watched, QEvent *event)
{
    // A new width wraps the chips anew; the collection has measured them once its own
    // resize is handled.
    if (watched == m_chipsCollectionView && event->type() == QEvent::Resize) {
        // A queued call whose height comes out the same returns early in resizeChipsToContent.
        QMetaObject::invokeMethod(this, &PromptSuggestionListTextInputView::resizeChipsToContent,
                                  Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void PromptSuggestionListTextInputView::updateHistoryButtons()
{
    m_undoTextButton->setEnabled(m_chips.canUndo());
    m_redoTextButton->setEnabled(m_chips.canRedo());
}

void PromptSuggestionListTextInputView::updateClearButton()
{
    // Shown and usable together, and only while the field has text.
    m_clearButton->setEnabled(m_hasText);
    m_clearButton->setVisible(m_hasText);
}

void PromptSuggestionListTextInputView::showPlaceholder()
{
    m_inputTextView->showPlaceholder();
    // Showing the placeholder also counts the field as empty, which hides the clear button.
    fieldEmptied();
}

void PromptSuggestionListTextInputView::clearTextView()
{
    // The stored input is dropped either way; a field that is not being edited goes back to its
    // placeholder instead of showing an empty text.
    m_inputData.userInput.clear();
    if (!m_inputTextView->isEditing()) {
        showPlaceholder();
        return;
    }
    // While editing, only the text is emptied, so typing can go on.
    m_inputTextView->setText(QString());
    fieldEmptied();
}

void PromptSuggestionListTextInputView::fieldEmptied()
{
    m_hasText = false;
    updateClearButton();
    updateHistoryButtons();
}

void PromptSuggestionListTextInputView::doneButtonAction()
{
    // Ending editing fires didEndEditing, which commits the typed text.
    m_inputTextView->endEditing();
}

void PromptSuggestionListTextInputView::textViewDidBeginEditing()
{
    // The placeholder has just gone: nothing is typed yet.
    m_hasText = !m_inputTextView->text().isEmpty();
    if (auto *delegate = m_delegate.get()) {
        delegate->didBeginEditing();
    }
}

void PromptSuggestionListTextInputView::textViewDidChange()
{
    // Checked on each change, so the clear button shows with the first character and hides once
    // the field is emptied by hand.
    m_hasText = !m_inputTextView->text().isEmpty();
    updateClearButton();
    updateHistoryButtons();
}

void PromptSuggestionListTextInputView::textViewDidEndEditing()
{
    // Read before showPlaceholder resets the field.
    const QString text = m_inputTextView->text();
    // Empty text gives no change: no chip, no event and no report, though the placeholder still
    // comes back.
    const std::optional<PromptChipList::Change> change = m_chips.insertTypedText(text);
    if (change) {
        AnalyticsManager::shared().logEvent(
            Event::promptSuggestionCustomTextEntered,
            AnalyticsParameters{{u"Text"_s, UserPerceivedText::prefix(text, customTextEventLength)}});
    }
    // The field is reset before apply, so it is already empty when the delegate hears of the new
    // chip.
    showPlaceholder();
    apply(change);
}

int PromptSuggestionListTextInputView::numberOfItems(CollectionView &, int)
{
    // Counted from the same list the size provider reads, so every cell has a size.
    return int(m_chips.prompts().size());
}

CollectionViewCell *PromptSuggestionListTextInputView::cellForItem(CollectionView &collectionView,
                                                                   const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<ChipCollectionViewCell>(indexPath);
    // A cell that fails to dequeue is handed back unconfigured.
    if (cell) {
        // chipFont is also the font sizeFor measures with by default, so the text fits the width
        // it was sized for.
        cell->configure(m_chips.prompts().at(indexPath.item), ChipCollectionViewCell::chipFont());
    }
    return cell;
}

void PromptSuggestionListTextInputView::didSelectItem(CollectionView &, const IndexPath &indexPath)
{
    // Tapping a chip removes it; an index out of range changes nothing.
    apply(m_chips.remove(indexPath.item));
}
