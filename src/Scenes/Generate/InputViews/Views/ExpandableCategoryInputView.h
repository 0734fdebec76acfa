#pragma once

#include "ExpandableBoxView.h"
#include "ExpandableCategoryInputViewDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "Records/ExpandableCategoryInputData.h"

#include <optional>

class CollectionView;

// The collapsible canvas-size picker: its row shows the chosen entry's name, its body a
// strip of tiles. Opening or closing tells the delegate; a tap on a tile chooses its
// entry and logs its event, and the box stays open.
class ExpandableCategoryInputView : public ExpandableBoxView,
                                    public CollectionViewDataSource,
                                    public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr int tileSpacing = 8;

    // Needs at least one entry: the row shows the first one's name.
    explicit ExpandableCategoryInputView(const ExpandableCategoryInputData &inputData,
                                         QWidget *parent = nullptr);

    ExpandableCategoryInputViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ExpandableCategoryInputViewDelegate *delegate) { m_delegate = delegate; }

    const ExpandableCategoryInputData &inputData() const { return m_inputData; }
    const std::optional<ExpandableCategoryInput> &selectedCategory() const { return m_selectedCategory; }
    CollectionView *categoriesCollectionView() const { return m_categoriesCollectionView; }

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

protected:
    void showOpening(qreal openness) override;
    bool isInsideBody(const QPoint &point) const override;
    void expansionChanged(bool isExpanded) override;

private:
    WeakDelegate<ExpandableCategoryInputViewDelegate> m_delegate;
    const ExpandableCategoryInputData m_inputData;
    CollectionView *m_categoriesCollectionView;
    std::optional<ExpandableCategoryInput> m_selectedCategory;
};
