#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "PromptSuggestionListInputViewDelegate.h"
#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionListProtocol.h"

#include <QWidget>
#include <memory>

class AnchorLayout;
class CollectionView;
class InsettedLabel;

// One vocabulary of the prompt builder as a titled row of suggestion cards that scrolls
// sideways, narrowed to the builder's category. Until the first category is chosen it
// shows every suggestion. With fewer than seven cards the row is one card high; with more,
// and always for wide cards, it is two cards high and the cards fill each column before
// the next. A tap on a card hands the suggestion's fragments to the delegate.
class PromptSuggestionListInputView : public QWidget,
                                      public CollectionViewDataSource,
                                      public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal verticalInset = 24;
    static constexpr qreal sideInset = 24;
    static constexpr qreal titleSpacing = 16;
    static constexpr qreal cardHeight = 132;
    // Two cards one above the other, 16 between them.
    static constexpr qreal twoCardsHeight = 2 * cardHeight + 16;
    static constexpr int oneLineLimit = 7;
    static constexpr qreal cardSpacing = 8; // between cards of a column
    static constexpr qreal columnSpacing = 10;

    PromptSuggestionListInputView(const PromptSuggestionListProtocol &model,
                                  PromptSuggestionCategory selectedCategory, QWidget *parent = nullptr);

    PromptSuggestionListInputViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PromptSuggestionListInputViewDelegate *delegate) { m_delegate = delegate; }

    // The vocabulary as it was given.
    const PromptSuggestionListProtocol &suggestionListModel() const { return *m_suggestionListModel; }
    // The vocabulary with the suggestions of the chosen category only.
    const PromptSuggestionListProtocol &filteredListModel() const { return *m_filteredListModel; }
    PromptSuggestionCategory selectedCategory() const { return m_selectedCategory; }
    InsettedLabel *titleLabel() const { return m_titleLabel; }
    CollectionView *promptGroupsCollectionView() const { return m_promptGroupsCollectionView; }

    // Narrows the row to the category's suggestions, in the vocabulary's order; false when
    // none is left.
    bool select(PromptSuggestionCategory category);

    // The size of every card of this vocabulary's style.
    QSizeF cardSize() const;

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

private:
    void updateCollectionHeight();

    WeakDelegate<PromptSuggestionListInputViewDelegate> m_delegate;
    std::unique_ptr<PromptSuggestionListProtocol> m_suggestionListModel;
    std::unique_ptr<PromptSuggestionListProtocol> m_filteredListModel;
    PromptSuggestionCategory m_selectedCategory;
    InsettedLabel *m_titleLabel = nullptr;
    CollectionView *m_promptGroupsCollectionView = nullptr;
    AnchorLayout *m_layout = nullptr;
};
