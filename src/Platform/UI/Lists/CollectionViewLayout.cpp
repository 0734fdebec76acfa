/*
 * Holds the settings and inputs that every layout shares and applies mirroring on top of each
 * subclass's unmirrored geometry. prepare() stores the counts and room the subclasses read, then
 * runs prepareLayout(). contentSize, frameForItem and indexPathsInRect wrap the corresponding
 * layout hooks and flip results or queries when mirrored.
 */
#include "CollectionViewLayout.h"

#include <algorithm>
#include <cmath>

CollectionViewLayout::CollectionViewLayout(QObject *parent)
    : QObject(parent)
{}

void CollectionViewLayout::setSectionInset(const QMarginsF &inset)
{
    if (inset != m_sectionInset) {
        m_sectionInset = inset;
        invalidate();
    }
}

void CollectionViewLayout::setMirrored(bool mirrored)
{
    if (mirrored != m_mirrored) {
        m_mirrored = mirrored;
        invalidate();
    }
}

void CollectionViewLayout::prepare(const QList<int> &itemCounts, const QSizeF &room)
{
    m_itemCounts = itemCounts;
    m_room = room;
    prepareLayout();
}

qreal CollectionViewLayout::mirrorWidth() const
{
    // Mirroring spans at least the room, so narrow content ends up at the right: in a 375 room, an
    // item at x 0 and 100 wide moves to x 275.
    return std::max(layoutContentSize().width(), m_room.width());
}

QRectF CollectionViewLayout::mirrored(const QRectF &rect) const
{
    return {mirrorWidth() - rect.right(), rect.top(), rect.width(), rect.height()};
}

QSizeF CollectionViewLayout::contentSize() const
{
    const QSizeF size = layoutContentSize();
    return m_mirrored ? QSizeF(mirrorWidth(), size.height()) : size;
}

QRectF CollectionViewLayout::frameForItem(const IndexPath &indexPath) const
{
    const QRectF frame = layoutFrame(indexPath);
    return m_mirrored ? mirrored(frame) : frame;
}

QList<IndexPath> CollectionViewLayout::indexPathsInRect(const QRectF &rect) const
{
    // Mirroring is its own inverse, so flipping the query rect finds the same items as flipping
    // every frame.
    return layoutIndexPathsInRect(m_mirrored ? mirrored(rect) : rect);
}

std::optional<QPointF> CollectionViewLayout::restingOffset(const QPointF &, const QPointF &) const
{
    return std::nullopt;
}

std::pair<int, int> CollectionViewLayout::slotsMeeting(qreal start, qreal pitch, qreal extent, int count,
                                                       qreal from, qreal to)
{
    if (count <= 0 || to <= from) {
        return {0, -1};
    }
    if (pitch <= 0.0) {
        // Every slot sits on the first one.
        const bool meets = start < to && start + extent > from;
        return meets ? std::pair{0, count - 1} : std::pair{0, -1};
    }
    // Slot i meets the range when start + i·pitch < to and start + i·pitch + extent > from.
    const int first = int(std::floor((from - start - extent) / pitch)) + 1;
    const int last = int(std::ceil((to - start) / pitch)) - 1;
    return {std::max(first, 0), std::min(last, count - 1)};
}
