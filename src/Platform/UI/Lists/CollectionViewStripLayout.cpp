/*
 * Lays items of one size in a single sideways row, section after section. prepareLayout adds up
 * each section's width into m_sectionStarts, and the content size, the frames and the rect query
 * all read those starts, so they hold only after it has run; the setters invalidate so that it
 * runs again.
 */
#include "CollectionViewStripLayout.h"

CollectionViewStripLayout::CollectionViewStripLayout(QObject *parent)
    : CollectionViewLayout(parent)
{}

void CollectionViewStripLayout::setItemSize(const QSizeF &size)
{
    if (size != m_itemSize) {
        m_itemSize = size;
        invalidate();
    }
}

void CollectionViewStripLayout::setSpacing(qreal spacing)
{
    if (spacing != m_spacing) {
        m_spacing = spacing;
        invalidate();
    }
}

// An empty section takes no room, insets included. Example: 3 items 50 wide, spacing 10, insets 16
// on each side give 16 + 150 + 20 + 16 = 202.
qreal CollectionViewStripLayout::sectionWidth(int section) const
{
    const int count = itemCounts().at(section);
    if (count == 0) {
        return 0.0;
    }
    return sectionInset().left() + count * m_itemSize.width() + (count - 1) * m_spacing +
           sectionInset().right();
}

void CollectionViewStripLayout::prepareLayout()
{
    // Starting again from one zero entry leaves one start per section plus the total width at the
    // back.
    m_sectionStarts = {0.0};
    for (int section = 0; section < itemCounts().size(); ++section) {
        m_sectionStarts.append(m_sectionStarts.constLast() + sectionWidth(section));
    }
}

QSizeF CollectionViewStripLayout::layoutContentSize() const
{
    // With a total width of zero the height is zero too, not just the insets plus the item height.
    const bool empty = m_sectionStarts.constLast() == 0.0;
    return {m_sectionStarts.constLast(),
            empty ? 0.0 : sectionInset().top() + m_itemSize.height() + sectionInset().bottom()};
}

QRectF CollectionViewStripLayout::layoutFrame(const IndexPath &indexPath) const
{
    const qreal x = m_sectionStarts.at(indexPath.section) + sectionInset().left() +
                    indexPath.item * (m_itemSize.width() + m_spacing);
    return {QPointF(x, sectionInset().top()), m_itemSize};
}

QList<IndexPath> CollectionViewStripLayout::layoutIndexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    const qreal top = sectionInset().top();
    // A rect wholly above or below the single row meets no item; touching edges count as missing.
    if (rect.bottom() <= top || rect.top() >= top + m_itemSize.height()) {
        return paths;
    }
    for (int section = 0; section < itemCounts().size(); ++section) {
        // Each section is tested from its inset left edge, with a step of item width plus spacing,
        // and items first through last are taken.
        const auto [first, last] =
            slotsMeeting(m_sectionStarts.at(section) + sectionInset().left(), m_itemSize.width() + m_spacing,
                         m_itemSize.width(), itemCounts().at(section), rect.left(), rect.right());
        for (int item = first; item <= last; ++item) {
            paths.append({section, item});
        }
    }
    return paths;
}
