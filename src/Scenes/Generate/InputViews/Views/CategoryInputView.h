#pragma once

#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "Records/CategoryInputData.h"

#include <QWidget>
#include <optional>

class CollectionView;
class InsettedLabel;

// The strip of art-style tiles under a caption. The tapped tile's entry becomes the
// selected one (the first at the start), moves to the middle of the strip and logs its
// own event. The screen reads selectedCategory() when it builds a request.
class CategoryInputView : public QWidget, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr int sideInset = 24;
    static constexpr int titleSpacing = 16;
    static constexpr int tileSpacing = 8;

    // Needs at least one entry to select; with none nothing is selected.
    explicit CategoryInputView(const CategoryInputData &inputData, QWidget *parent = nullptr);

    const CategoryInputData &inputData() const { return m_inputData; }
    const std::optional<CategoryInput> &selectedCategory() const { return m_selectedCategory; }
    CollectionView *categoriesCollectionView() const { return m_categoriesCollectionView; }
    // Highlights the first entry of this name, centred, and makes it the chosen one, as a
    // hand-over from another screen does: no event is logged. A name of no entry
    // changes nothing.
    void selectCategory(const QString &name);

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

private:
    const CategoryInputData m_inputData;
    InsettedLabel *m_titleLabel;
    CollectionView *m_categoriesCollectionView;
    std::optional<CategoryInput> m_selectedCategory;
};
