/*
 * Gives each item one page the width of the room, placing every section's pages after the previous
 * section's, and snaps drags to whole pages. prepareLayout() keeps only running page counts, and
 * frames, hit tests and resting offsets all follow from the page index and the room width.
 */
#include "CollectionViewPagingLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A release faster than this (points per second) turns to the next page even when less
// than half of it shows.
constexpr qreal flickSpeed = 300.0;

} // namespace

CollectionViewPagingLayout::CollectionViewPagingLayout(QObject *parent)
    : CollectionViewLayout(parent)
{}

void CollectionViewPagingLayout::prepareLayout()
{
    m_sectionPages = {0};
    for (const int count : itemCounts()) {
        // Counts 3, 0, 2 give 0, 3, 3, 5: each entry is a section's first page, and the last entry
        // is the total.
        m_sectionPages.append(m_sectionPages.constLast() + count);
    }
}

QSizeF CollectionViewPagingLayout::layoutContentSize() const
{
    const int pages = m_sectionPages.constLast();
    return {pages * room().width(), pages == 0 ? 0.0 : room().height()};
}

QRectF CollectionViewPagingLayout::layoutFrame(const IndexPath &indexPath) const
{
    const int page = m_sectionPages.at(indexPath.section) + indexPath.item;
    // The margins shrink the page: page 2 of a 375 by 600 room with 16 all round sits at 766, 16
    // and is 343 by 568.
    return QRectF(QPointF(page * room().width(), 0.0), room()) - sectionInset();
}

QList<IndexPath> CollectionViewPagingLayout::layoutIndexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    const QMarginsF inset = sectionInset();
    if (rect.bottom() <= inset.top() || rect.top() >= room().height() - inset.bottom()) {
        return paths;
    }
    const auto [first, last] =
        slotsMeeting(inset.left(), room().width(), room().width() - inset.left() - inset.right(),
                     m_sectionPages.constLast(), rect.left(), rect.right());
    for (int page = first; page <= last; ++page) {
        // upper_bound skips empty sections that share a start: with 0, 3, 3, 5, page 3 is item 0
        // of section 2, not of the empty section 1.
        const auto section = std::upper_bound(m_sectionPages.cbegin(), m_sectionPages.cend(), page) - 1;
        paths.append({int(section - m_sectionPages.cbegin()), page - *section});
    }
    return paths;
}

std::optional<QPointF> CollectionViewPagingLayout::restingOffset(const QPointF &offset,
                                                                 const QPointF &velocity) const
{
    const qreal width = room().width();
    if (width <= 0.0) {
        return std::nullopt;
    }
    // Pages stay whole-width apart when mirrored too, so the same arithmetic holds.
    const qreal position = offset.x() / width;
    // Example: width 375 and offset 500 give position 1.33. A slow release rests on page 1 at 375,
    // while a positive velocity above flickSpeed goes on to page 2 at 750.
    const qreal page = velocity.x() > flickSpeed    ? std::ceil(position)
                       : velocity.x() < -flickSpeed ? std::floor(position)
                                                    : std::round(position);
    // With no pages, the clamp settles on page 0.
    const qreal lastPage = std::max(0, m_sectionPages.constLast() - 1);
    return QPointF(std::clamp(page, 0.0, lastPage) * width, offset.y());
}
