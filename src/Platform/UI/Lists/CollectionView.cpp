/*
 * Plugs a layout into CellScrollView. The base class asks through the overridden hooks for counts,
 * cells and geometry. Counts and cells come from the weakly held data source, and geometry from
 * the layout. The layout's invalidated signal triggers a relayout, so any layout setting that
 * changes lays the items out again. Selections and appearing cells reach the delegate when one is
 * set.
 */
#include "CollectionView.h"

#include "CollectionViewCell.h"
#include "CollectionViewDataSource.h"
#include "CollectionViewDelegate.h"
#include "Platform/Foundation/PreferredLanguages.h"

CollectionView::CollectionView(CollectionViewLayout *layout, QWidget *parent)
    : CellScrollView(parent)
{
    registerPlainCell<CollectionViewCell>();
    setCollectionViewLayout(layout);
}

void CollectionView::setCollectionViewLayout(CollectionViewLayout *layout)
{
    Q_ASSERT(layout);
    // This early return matters: without it, the delete below would destroy the very layout being
    // installed.
    if (layout == m_layout) {
        return;
    }
    // m_layout is null on the first call, where delete does nothing; deleting an old layout also
    // drops its invalidated connection.
    delete m_layout;
    m_layout = layout;
    m_layout->setParent(this);
    connect(m_layout, &CollectionViewLayout::invalidated, this, [this] {
        relayout();
        // Mirroring moves where the view rests.
        updateGeometryForContent();
    });
    relayout();
}

void CollectionView::setDataSource(CollectionViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    reloadData();
}

void CollectionView::setDelegate(CollectionViewDelegate *delegate)
{
    m_delegate = delegate;
}

QRectF CollectionView::frameForItem(const IndexPath &indexPath) const
{
    return m_layout->frameForItem(indexPath);
}

bool CollectionView::isArabicLocale()
{
    // If the preferred-language list is empty, value(0) gives an empty string, which does not
    // match, so the interface stays left-to-right.
    return PreferredLanguages::list().value(0).startsWith(u"ar", Qt::CaseSensitive);
}

void CollectionView::applyRTLLayoutIfNeeded(Qt::Orientation scrollDirection,
                                            const std::optional<QMarginsF> &sectionInset)
{
    if (!isArabicLocale()) {
        return;
    }
    Q_ASSERT_X(scrollDirection == m_layout->scrollDirection(), "CollectionView::applyRTLLayoutIfNeeded",
               "the layout scrolls the other way");
    // The direction and inset are set before mirroring. Each layout setter that changes a value
    // emits invalidated, so the view may lay out more than once here.
    setLayoutDirection(Qt::RightToLeft);
    if (sectionInset) {
        m_layout->setSectionInset(*sectionInset);
    }
    m_layout->setMirrored(true);
}

int CollectionView::sectionCountFromDataSource()
{
    // Without a data source the view shows nothing: zero sections, zero items and no cell.
    return m_dataSource ? m_dataSource->numberOfSections(*this) : 0;
}

int CollectionView::itemCountFromDataSource(int section)
{
    return m_dataSource ? m_dataSource->numberOfItems(*this, section) : 0;
}

ReusableCell *CollectionView::cellFromDataSource(const IndexPath &indexPath)
{
    return m_dataSource ? m_dataSource->cellForItem(*this, indexPath) : nullptr;
}

void CollectionView::didSelectItem(const IndexPath &indexPath)
{
    if (m_delegate) {
        m_delegate->didSelectItem(*this, indexPath);
    }
}

QSizeF CollectionView::prepareItems(const QSizeF &room)
{
    // The layout must be prepared with the current counts and room before its content size or
    // frames are read.
    m_layout->prepare(itemCounts(), room);
    return m_layout->contentSize();
}

QList<IndexPath> CollectionView::indexPathsInRect(const QRectF &rect) const
{
    return m_layout->indexPathsInRect(rect);
}

std::optional<QPointF> CollectionView::restingOffset(const QPointF &offset, const QPointF &velocity) const
{
    return m_layout->restingOffset(offset, velocity);
}

bool CollectionView::isMirrored() const
{
    return m_layout->isMirrored();
}

void CollectionView::cellWillAppear(ReusableCell *cell, const IndexPath &indexPath)
{
    // qobject_cast gives null for any cell that is not a CollectionViewCell, and the delegate does
    // not hear about such cells.
    auto *collectionCell = qobject_cast<CollectionViewCell *>(cell);
    if (m_delegate && collectionCell) {
        m_delegate->willDisplayCell(*this, *collectionCell, indexPath);
    }
}
