/*
 * Shows a caption over a horizontal strip of style tiles, and serves as the strip's data source
 * and delegate. numberOfItems and cellForItem map each item index straight onto inputCategories,
 * so item 3 shows the fourth entry. m_selectedCategory starts as the first entry. It is replaced
 * either by a tap through didSelectItem, which centres the tile and logs the entry's event, or by
 * selectCategory, which finds the entry by name and selects it without logging.
 */
#include "CategoryInputView.h"

#include "Analytics/AnalyticsManager.h"
#include "CategoryCollectionViewCell.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewStripLayout.h"

#include <algorithm>

CategoryInputView::CategoryInputView(const CategoryInputData &inputData, QWidget *parent)
    : QWidget(parent)
    , m_inputData(inputData)
    , m_titleLabel(new InsettedLabel(this))
    , m_categoriesCollectionView(nullptr)
{
    setObjectName(QStringLiteral("categoryInputView"));
    // The height is fixed: it is the caption's height, plus titleSpacing, plus the strip's tile
    // height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // With no entries, the selection stays empty.
    if (!m_inputData.inputCategories.isEmpty()) {
        m_selectedCategory = m_inputData.inputCategories.first();
    }

    m_titleLabel->setObjectName(QStringLiteral("categoryInputTitle"));
    m_titleLabel->setText(m_inputData.title);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::medium(16));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());

    auto *stripLayout = new CollectionViewStripLayout;
    stripLayout->setItemSize(CategoryCollectionViewCell::size);
    stripLayout->setSpacing(tileSpacing);
    // Every tile is CategoryCollectionViewCell::size (128 by 168), with tileSpacing, 8 points,
    // between tiles.
    m_categoriesCollectionView = new CollectionView(stripLayout, this);
    m_categoriesCollectionView->setObjectName(QStringLiteral("categoriesCollectionView"));
    // The strip spans the view's full width, but its 24-point content inset lines the first tile
    // up with the caption's 24-point margin.
    m_categoriesCollectionView->setContentInset({sideInset, 0, sideInset, 0});
    m_categoriesCollectionView->registerCell<CategoryCollectionViewCell>();
    m_categoriesCollectionView->applyRTLLayoutIfNeeded(Qt::Horizontal);
    m_categoriesCollectionView->setDataSource(this);
    m_categoriesCollectionView->setDelegate(this);

    auto *layout = new AnchorLayout(this);
    layout->pin(m_titleLabel)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading + sideInset)
        .trailing(Anchor::parent().trailing - sideInset);
    // The strip is exactly one tile tall (168) and pinned to the bottom. The view's height is
    // therefore caption + 16 + 168.
    layout->pin(m_categoriesCollectionView)
        .top(Anchor::of(m_titleLabel).bottom + titleSpacing)
        .height(CategoryCollectionViewCell::size.height())
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);

    // Highlights the first tile, without animation and scrolled to the start, to match the entry
    // chosen above.
    m_categoriesCollectionView->selectItem({0, 0}, false, ScrollPosition::left);
}

int CategoryInputView::numberOfItems(CollectionView &, int)
{
    // A single list of entries; the section argument is not used.
    return int(m_inputData.inputCategories.size());
}

CollectionViewCell *CategoryInputView::cellForItem(CollectionView &collectionView, const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<CategoryCollectionViewCell>(indexPath);
    // If the dequeue returns nothing, nothing is configured and the null is handed back to the
    // strip.
    if (cell) {
        const CategoryInput &entry = m_inputData.inputCategories.at(indexPath.item);
        // The caption is the entry's name. The address goes into the model but the tile does not
        // show it.
        cell->configure({entry.name, entry.imageName, entry.imageUrl});
    }
    return cell;
}

void CategoryInputView::didSelectItem(CollectionView &collectionView, const IndexPath &indexPath)
{
    // The index comes from the strip, which has exactly numberOfItems tiles, so at() stays in
    // range.
    const CategoryInput &entry = m_inputData.inputCategories.at(indexPath.item);
    m_selectedCategory = entry;
    collectionView.scrollToItem(indexPath, ScrollPosition::centeredHorizontally, true);
    // Each entry carries its own event name and properties.
    AnalyticsManager::shared().logEvent(entry.selectedEventName, entry.analyticProperties);
}

void CategoryInputView::selectCategory(const QString &name)
{
    const QList<CategoryInput> &entries = m_inputData.inputCategories;
    // A linear search; if two entries share a name, the first one wins.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const CategoryInput &entry) { return entry.name == name; });
    if (found == entries.end()) {
        return;
    }
    m_selectedCategory = *found;
    // The found entry's offset in the list is its item in section 0. The selection is animated and
    // centred.
    m_categoriesCollectionView->selectItem({0, int(found - entries.begin())}, true,
                                           ScrollPosition::centeredHorizontally);
}
