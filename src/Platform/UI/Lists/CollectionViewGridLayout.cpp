/*
 * Derives grid geometry by arithmetic instead of storing frames. itemSize() computes the cell size
 * from the current room and settings, and prepareLayout() records only each section's top. Frames
 * and hit tests follow from row and column, so every query reflects the room given to the last
 * prepare(). Setters emit invalidated only when a value actually changes.
 */
#include "CollectionViewGridLayout.h"

#include <algorithm>

CollectionViewGridLayout::CollectionViewGridLayout(QObject *parent)
    : CollectionViewLayout(parent)
{}

void CollectionViewGridLayout::setColumns(int columns)
{
    // Keeping at least one column also keeps the divisions in rows() and layoutFrame() off zero.
    columns = std::max(columns, 1);
    if (columns != m_columns) {
        m_columns = columns;
        invalidate();
    }
}

void CollectionViewGridLayout::setItemAspectRatio(qreal heightPerWidth)
{
    if (heightPerWidth != m_aspectRatio) {
        m_aspectRatio = heightPerWidth;
        invalidate();
    }
}

void CollectionViewGridLayout::setItemExtraHeight(qreal height)
{
    if (height != m_extraHeight) {
        m_extraHeight = height;
        invalidate();
    }
}

void CollectionViewGridLayout::setInteritemSpacing(qreal spacing)
{
    if (spacing != m_interitemSpacing) {
        m_interitemSpacing = spacing;
        invalidate();
    }
}

void CollectionViewGridLayout::setLineSpacing(qreal spacing)
{
    if (spacing != m_lineSpacing) {
        m_lineSpacing = spacing;
        invalidate();
    }
}

QSizeF CollectionViewGridLayout::itemSize() const
{
    const qreal free = room().width() - sectionInset().left() - sectionInset().right() -
                       (m_columns - 1) * m_interitemSpacing;
    // Example: a room 375 wide with insets of 16 on each side, 2 columns and spacing 10 leaves
    // 333, so each item is 166.5 wide; with ratio 1.5 and extra 40 it is 289.75 high. The clamp
    // turns a too-narrow room into zero-width items.
    const qreal width = std::max<qreal>(0.0, free / m_columns);
    return {width, width * m_aspectRatio + m_extraHeight};
}

int CollectionViewGridLayout::rows(int section) const
{
    // Ceiling division: 5 items in 2 columns make 3 rows.
    return (itemCounts().at(section) + m_columns - 1) / m_columns;
}

void CollectionViewGridLayout::prepareLayout()
{
    const qreal itemHeight = itemSize().height();
    m_sectionTops = {0.0};
    for (int section = 0; section < itemCounts().size(); ++section) {
        const int rowCount = rows(section);
        // An empty section takes no height, not even its insets.
        const qreal height = rowCount == 0 ? 0.0
                                           : sectionInset().top() + rowCount * itemHeight +
                                                 (rowCount - 1) * m_lineSpacing + sectionInset().bottom();
        m_sectionTops.append(m_sectionTops.constLast() + height);
    }
}

QSizeF CollectionViewGridLayout::layoutContentSize() const
{
    return {room().width(), m_sectionTops.constLast()};
}

QRectF CollectionViewGridLayout::layoutFrame(const IndexPath &indexPath) const
{
    const QSizeF size = itemSize();
    const int row = indexPath.item / m_columns;
    // With 2 columns, item 3 lands in row 1, column 1.
    const int column = indexPath.item % m_columns;
    return {QPointF(sectionInset().left() + column * (size.width() + m_interitemSpacing),
                    m_sectionTops.at(indexPath.section) + sectionInset().top() +
                        row * (size.height() + m_lineSpacing)),
            size};
}

QList<IndexPath> CollectionViewGridLayout::layoutIndexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    const QSizeF size = itemSize();
    // The column range is the same for every section, so it is computed once.
    const auto [firstColumn, lastColumn] =
        slotsMeeting(sectionInset().left(), size.width() + m_interitemSpacing, size.width(), m_columns,
                     rect.left(), rect.right());
    for (int section = 0; section < itemCounts().size(); ++section) {
        // Sections wholly above or below the rect are skipped before any row arithmetic.
        if (m_sectionTops.at(section + 1) <= rect.top() || m_sectionTops.at(section) >= rect.bottom()) {
            continue;
        }
        const auto [firstRow, lastRow] =
            slotsMeeting(m_sectionTops.at(section) + sectionInset().top(), size.height() + m_lineSpacing,
                         size.height(), rows(section), rect.top(), rect.bottom());
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const int item = row * m_columns + column;
                // The last row may be partial: with 5 items in 2 columns, row 2 column 1 would be
                // item 5, so it is skipped.
                if (item < itemCounts().at(section)) {
                    paths.append({section, item});
                }
            }
        }
    }
    return paths;
}
