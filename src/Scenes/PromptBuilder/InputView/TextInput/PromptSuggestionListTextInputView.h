#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "PromptChipList.h"
#include "PromptSuggestionListTextInputViewDelegate.h"
#include "Scenes/Generate/InputViews/Models/ChipTextData.h"

#include <QWidget>
#include <optional>

class AnchorLayout;
class BoxView;
class Button;
class CollectionView;
class InsettedLabel;
class TextView;

// The prompt builder's chip editor: a heading with undo, redo and clear-all buttons,
// and a rounded box that holds the prompt parts as chips above a field for typing a
// part of one's own. Chips flow in left-aligned rows and the box grows with them; a
// tap on a chip removes it. Typed text becomes a chip at the front when editing ends
// (the return key ends it); until then it is not part of the list. Every change of the
// list is reported to the delegate with the new list.
class PromptSuggestionListTextInputView : public QWidget,
                                          public CollectionViewDataSource,
                                          public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal actionSpacing = 8;
    static constexpr qreal titleToActions = 16;
    static constexpr qreal actionsToBox = 12;
    static constexpr qreal historyButtonSide = 32;
    static constexpr qreal clearAllHeight = 32;
    // The chips start below the box's top, 12 points plus its 2-point border.
    static constexpr qreal boxBorderWidth = 2;
    static constexpr qreal chipsTop = 12 + boxBorderWidth;
    static constexpr qreal chipsSideInset = 24;
    // How much of a history button shows while it has nothing to go back or forward to.
    static constexpr qreal historyDisabledAlpha = 0.6;
    static constexpr int customTextEventLength = 100;

    explicit PromptSuggestionListTextInputView(const ChipTextData &inputData, QWidget *parent = nullptr);

    PromptSuggestionListTextInputViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PromptSuggestionListTextInputViewDelegate *delegate) { m_delegate = delegate; }

    const ChipTextData &inputData() const { return m_inputData; }
    // The chips in display order.
    const QStringList &selectedPrompts() const { return m_chips.prompts(); }
    const PromptSuggestionListHistoryHelper &inputHistory() const { return m_chips.history(); }
    // Whether the field holds typed text, as opposed to nothing or its placeholder.
    bool hasText() const { return m_hasText; }

    InsettedLabel *titleLabel() const { return m_titleLabel; }
    BoxView *inputTextViewContainer() const { return m_inputTextViewContainer; }
    CollectionView *chipsCollectionView() const { return m_chipsCollectionView; }
    TextView *inputTextView() const { return m_inputTextView; }
    QWidget *textViewActionStackView() const { return m_textViewActionStackView; }
    Button *undoTextButton() const { return m_undoTextButton; }
    Button *redoTextButton() const { return m_redoTextButton; }
    Button *clearAllButton() const { return m_clearAllButton; }
    Button *clearButton() const { return m_clearButton; }
    InsettedLabel *counterLabel() const { return m_counterLabel; }

    // Appends the fragments after the last chip.
    void addPrompts(const QStringList &prompts);
    void undo();
    void redo();
    void clearAll();
    // Empties the field: while editing it stays open and empty, otherwise it shows its
    // placeholder.
    void clearTextView();
    void doneButtonAction();

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    // A tap on a chip removes it.
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupView();
    Button *makeHistoryButton(const QString &imageName, void (PromptSuggestionListTextInputView::*action)());
    void textViewDidBeginEditing();
    void textViewDidChange();
    void textViewDidEndEditing();
    // Shows a change of the list and reports it.
    void apply(std::optional<PromptChipList::Change> change);
    void reloadChips();
    void resizeChipsToContent();
    void updateHistoryButtons();
    void updateClearButton();
    void showPlaceholder();
    // The field holds no typed text any more.
    void fieldEmptied();

    WeakDelegate<PromptSuggestionListTextInputViewDelegate> m_delegate;
    ChipTextData m_inputData;
    PromptChipList m_chips;
    InsettedLabel *m_titleLabel = nullptr;
    BoxView *m_inputTextViewContainer = nullptr;
    AnchorLayout *m_containerLayout = nullptr;
    CollectionView *m_chipsCollectionView = nullptr;
    TextView *m_inputTextView = nullptr;
    QWidget *m_textViewActionStackView = nullptr;
    Button *m_undoTextButton = nullptr;
    Button *m_redoTextButton = nullptr;
    Button *m_clearAllButton = nullptr;
    Button *m_clearButton = nullptr;
    InsettedLabel *m_counterLabel = nullptr;
    qreal m_chipsHeight = 0.0;
    bool m_hasText = false;
};
