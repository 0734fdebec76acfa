#pragma once

#include "ExpandableCategoryInputViewDelegate.h"
#include "Network/ExpandableCategoryInputData.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Controls/BoxLook.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"

#include <QWidget>
#include <optional>

class CollectionView;
class ImageView;
class InsettedLabel;

// The collapsible canvas-size picker: a rounded box with a row of the caption, the
// chosen entry's name and an arrow. A tap on the box outside the tiles opens or closes
// the strip of tiles below the row (animated, the arrow turning down) and tells the
// delegate; a tap on a tile chooses its entry and logs its event.
class ExpandableCategoryInputView : public QWidget,
                                    public CollectionViewDataSource,
                                    public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr int cornerRadius = 16;
    static constexpr int verticalInset = 24;
    static constexpr int rowInset = 24;
    static constexpr int spacing = 16;
    static constexpr int tileSpacing = 8;
    static constexpr int selectionMinimumWidth = 50;
    static constexpr QSize arrowSize{10, 10};
    static constexpr double toggleDuration = 0.5;

    // Needs at least one entry: the row shows the first one's name.
    explicit ExpandableCategoryInputView(const ExpandableCategoryInputData &inputData,
                                         QWidget *parent = nullptr);

    ExpandableCategoryInputViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ExpandableCategoryInputViewDelegate *delegate) { m_delegate = delegate; }

    const ExpandableCategoryInputData &inputData() const { return m_inputData; }
    const std::optional<ExpandableCategoryInput> &selectedCategory() const { return m_selectedCategory; }
    bool isExpanded() const { return m_isExpanded; }
    CollectionView *categoriesCollectionView() const { return m_categoriesCollectionView; }

    // Opens the strip when closed, closes it when open.
    void didTapSelectionRow();

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // How far open the strip is, 0 to 1: its height, its alpha and the arrow's turn.
    void showOpening(qreal openness);
    bool isInsideStrip(const QPoint &point) const;

    WeakDelegate<ExpandableCategoryInputViewDelegate> m_delegate;
    const ExpandableCategoryInputData m_inputData;
    BoxLook m_box;
    InsettedLabel *m_titleLabel;
    InsettedLabel *m_selectionLabel;
    ImageView *m_arrowView;
    CollectionView *m_categoriesCollectionView;
    std::optional<ExpandableCategoryInput> m_selectedCategory;
    bool m_isExpanded = false;
    bool m_pressedOutsideStrip = false;
    qreal m_openness = 0.0;
    int m_toggleAnimation = 0;
};
