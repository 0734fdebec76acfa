/*
 * The canvas-size picker, built on ExpandableBoxView. Its row shows the chosen entry's name, and
 * its body is a strip of size tiles in the box's column. showOpening grows the strip from 0 to one
 * tile tall and fades it in with the box. The view is the strip's data source and delegate: tile i
 * shows entry i, and a tap stores that entry, centres the tile, updates the row text and logs the
 * entry's event. Opening and closing are passed on to the delegate.
 */
#include "ExpandableCategoryInputView.h"

#include "Analytics/AnalyticsManager.h"
#include "ExpandableCategoryCollectionViewCell.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewStripLayout.h"

#include <QVBoxLayout>

ExpandableCategoryInputView::ExpandableCategoryInputView(const ExpandableCategoryInputData &inputData,
                                                         QWidget *parent)
    : ExpandableBoxView(
          inputData.title,
          inputData.inputCategories.isEmpty() ? QString() : inputData.inputCategories.first().name, parent)
    , m_inputData(inputData)
    , m_categoriesCollectionView(nullptr)
{
    setObjectName(QStringLiteral("expandableCategoryInputView"));
    if (!m_inputData.inputCategories.isEmpty()) {
        m_selectedCategory = m_inputData.inputCategories.first();
    }

    auto *stripLayout = new CollectionViewStripLayout;
    stripLayout->setItemSize(ExpandableCategoryCollectionViewCell::size);
    stripLayout->setSpacing(tileSpacing);
    // The strip gets no parent here; adding it to the content column puts it in the box.
    m_categoriesCollectionView = new CollectionView(stripLayout);
    m_categoriesCollectionView->setObjectName(QStringLiteral("sizesCollectionView"));
    // The 24-point inset matches the row's, so the first tile lines up with the caption.
    m_categoriesCollectionView->setContentInset({qreal(rowInset), 0, qreal(rowInset), 0});
    m_categoriesCollectionView->registerCell<ExpandableCategoryCollectionViewCell>();
    m_categoriesCollectionView->applyRTLLayoutIfNeeded(Qt::Horizontal);
    m_categoriesCollectionView->setDataSource(this);
    m_categoriesCollectionView->setDelegate(this);
    contentStack()->addWidget(m_categoriesCollectionView);

    // Starts collapsed: height 0, hidden and transparent. This runs after the strip exists,
    // because this override touches it.
    showOpening(0.0);
    m_categoriesCollectionView->selectItem({0, 0}, false, ScrollPosition::left);
}

void ExpandableCategoryInputView::showOpening(qreal openness)
{
    ExpandableBoxView::showOpening(openness);
    const int stripHeight = ExpandableCategoryCollectionViewCell::size.height();
    // The strip's height tracks openness. At 0.5 it is qRound(87 * 0.5) = 44 points.
    m_categoriesCollectionView->setFixedHeight(qRound(stripHeight * openness));
    // Hidden at 0, so a closed box neither shows the strip nor counts it as body in isInsideBody.
    m_categoriesCollectionView->setVisible(openness > 0.0);
    ViewAnimation::setAlpha(m_categoriesCollectionView, openness);
}

bool ExpandableCategoryInputView::isInsideBody(const QPoint &point) const
{
    // Taps count as body only while the strip is shown and the point falls within its geometry in
    // the box.
    return m_categoriesCollectionView->isVisible() && m_categoriesCollectionView->geometry().contains(point);
}

void ExpandableCategoryInputView::expansionChanged(bool isExpanded)
{
    // Only a delegate that is present is told.
    if (auto *delegate = m_delegate.get()) {
        delegate->didChangeExpansion(isExpanded);
    }
}

int ExpandableCategoryInputView::numberOfItems(CollectionView &, int)
{
    return int(m_inputData.inputCategories.size());
}

CollectionViewCell *ExpandableCategoryInputView::cellForItem(CollectionView &collectionView,
                                                             const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<ExpandableCategoryCollectionViewCell>(indexPath);
    if (cell) {
        const ExpandableCategoryInput &entry = m_inputData.inputCategories.at(indexPath.item);
        // The tile's title is the entry's abbreviation, even though the tile shows only the
        // picture.
        cell->configure({entry.abbreviation, entry.imageName, entry.imageUrl});
    }
    return cell;
}

void ExpandableCategoryInputView::didSelectItem(CollectionView &collectionView, const IndexPath &indexPath)
{
    const ExpandableCategoryInput &entry = m_inputData.inputCategories.at(indexPath.item);
    m_selectedCategory = entry;
    collectionView.scrollToItem(indexPath, ScrollPosition::centeredHorizontally, true);
    // The row shows the entry's full name; the box stays open.
    setSelectionText(entry.name);
    AnalyticsManager::shared().logEvent(entry.selectedEventName, entry.analyticProperties);
}
