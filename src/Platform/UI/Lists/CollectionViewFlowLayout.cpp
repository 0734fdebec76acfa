/*
 * Builds the unmirrored frames of a wrapping flow in line coordinates, where x runs along a line
 * and y across lines. prepareLayout walks the items in order and collects a line until the next
 * item would overflow lineLength(). placeRowAt then positions that line, centres its items across
 * it and appends their view-coordinate frames to one flat list. m_sectionFirst marks where each
 * section begins in that list, so frame lookups and hit tests index into it directly.
 */
#include "CollectionViewFlowLayout.h"

#include <algorithm>

namespace {

// Between line coordinates (x along a line, y across lines) and the view's, for lines
// that are columns: the two axes swap.
QRectF transposed(const QRectF &rect)
{
    return {rect.y(), rect.x(), rect.height(), rect.width()};
}

} // namespace

CollectionViewFlowLayout::CollectionViewFlowLayout(QObject *parent)
    : CollectionViewLayout(parent)
{}

void CollectionViewFlowLayout::setScrollDirection(Qt::Orientation direction)
{
    if (direction != m_scrollDirection) {
        m_scrollDirection = direction;
        invalidate();
    }
}

void CollectionViewFlowLayout::setItemSize(const QSizeF &size)
{
    if (size != m_itemSize) {
        m_itemSize = size;
        invalidate();
    }
}

void CollectionViewFlowLayout::setItemSizeProvider(ItemSizeProvider provider)
{
    m_sizeProvider = std::move(provider);
    invalidate();
}

void CollectionViewFlowLayout::setInteritemSpacing(qreal spacing)
{
    if (spacing != m_interitemSpacing) {
        m_interitemSpacing = spacing;
        invalidate();
    }
}

void CollectionViewFlowLayout::setLineSpacing(qreal spacing)
{
    if (spacing != m_lineSpacing) {
        m_lineSpacing = spacing;
        invalidate();
    }
}

qreal CollectionViewFlowLayout::lineLength() const
{
    const QMarginsF inset = sectionInset();
    const qreal length = isVertical() ? room().width() - inset.left() - inset.right()
                                      : room().height() - inset.top() - inset.bottom();
    // The length is clamped at zero, so insets wider than the room give a zero-length line and
    // every item is cut to zero along it.
    return std::max<qreal>(0.0, length);
}

qreal CollectionViewFlowLayout::lineStart() const
{
    return isVertical() ? sectionInset().left() : sectionInset().top();
}

qreal CollectionViewFlowLayout::sectionStartAcross() const
{
    return isVertical() ? sectionInset().top() : sectionInset().left();
}

qreal CollectionViewFlowLayout::sectionEndAcross() const
{
    return isVertical() ? sectionInset().bottom() : sectionInset().right();
}

void CollectionViewFlowLayout::prepareLayout()
{
    m_frames.clear();
    m_sectionFirst = {0};
    const qreal length = lineLength();
    qreal across = 0.0;
    for (int section = 0; section < itemCounts().size(); ++section) {
        const int count = itemCounts().at(section);
        if (count > 0) {
            // Empty sections add neither insets nor spacing; only their boundary is recorded
            // below.
            across += sectionStartAcross();
            QList<QRectF> row;
            qreal filled = 0.0;
            for (int item = 0; item < count; ++item) {
                QSizeF size = m_sizeProvider ? m_sizeProvider({section, item}) : m_itemSize;
                if (!isVertical()) {
                    size.transpose();
                }
                size.setWidth(std::min(size.width(), length));
                if (!row.isEmpty() && filled + m_interitemSpacing + size.width() > length) {
                    across = placeRowAt(row, across, false) + m_lineSpacing;
                    filled = 0.0;
                }
                filled += (row.isEmpty() ? 0.0 : m_interitemSpacing) + size.width();
                row.append(QRectF(QPointF(), size));
            }
            // The last row is flushed with lastRow true, so it stays packed rather than spread,
            // and the section's end inset follows it without line spacing.
            across = placeRowAt(row, across, true) + sectionEndAcross();
        }
        // This is appended for empty sections too, so there is one entry per section plus the end:
        // counts 3, 0, 2 give 0, 3, 3, 5.
        m_sectionFirst.append(m_frames.size());
    }
    m_extent = across;
}

qreal CollectionViewFlowLayout::placeRowAt(QList<QRectF> &row, qreal across, bool lastRow)
{
    // Rows that are full spread to both edges; columns stay packed from the top, so the
    // cards of every column line up.
    if (isVertical()) {
        placeRow(row, lineStart(), lineLength(), lastRow);
    } else {
        packRow(row, lineStart(), m_interitemSpacing);
    }
    // Items are centred within the row's largest across-size: an item 60 high in an 80 row sits 10
    // below the row's top.
    qreal thickness = 0.0;
    for (const QRectF &frame : std::as_const(row)) {
        thickness = std::max(thickness, frame.height());
    }
    for (QRectF &frame : row) {
        frame.moveTop(across + (thickness - frame.height()) / 2.0);
        // Frames are converted to view coordinates here, so m_frames holds final, unmirrored
        // frames.
        m_frames.append(isVertical() ? frame : transposed(frame));
    }
    row.clear();
    return across + thickness;
}

void CollectionViewFlowLayout::placeRow(QList<QRectF> &row, qreal start, qreal length, bool lastRow) const
{
    if (lastRow || row.size() == 1) {
        packRow(row, start, m_interitemSpacing);
        return;
    }
    qreal itemsLength = 0.0;
    for (const QRectF &frame : std::as_const(row)) {
        itemsLength += frame.width();
    }
    // Rows built by prepareLayout fitted with the inter-item spacing, so this gap is never smaller
    // than that spacing. Example: a line of 343 starting at 16 with three 100-wide items gives gap
    // 21.5 and lefts 16, 137.5 and 259, so the last item ends at 359.
    const qreal gap = (length - itemsLength) / qreal(row.size() - 1);
    qreal position = start;
    for (QRectF &frame : row) {
        frame.moveLeft(position);
        position += frame.width() + gap;
    }
}

void CollectionViewFlowLayout::packRow(QList<QRectF> &row, qreal start, qreal spacing) const
{
    qreal position = start;
    for (QRectF &frame : row) {
        frame.moveLeft(position);
        position += frame.width() + spacing;
    }
}

QSizeF CollectionViewFlowLayout::layoutContentSize() const
{
    return isVertical() ? QSizeF(room().width(), m_extent) : QSizeF(m_extent, room().height());
}

QRectF CollectionViewFlowLayout::layoutFrame(const IndexPath &indexPath) const
{
    // With section starts 0, 3, 3, 5, item 1 of section 2 is frame 4.
    return m_frames.at(m_sectionFirst.at(indexPath.section) + indexPath.item);
}

QList<IndexPath> CollectionViewFlowLayout::layoutIndexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    // This is a linear scan over every frame. Empty sections have equal bounds and add nothing,
    // and results come in section-then-item order.
    for (int section = 0; section + 1 < m_sectionFirst.size(); ++section) {
        for (qsizetype index = m_sectionFirst.at(section); index < m_sectionFirst.at(section + 1); ++index) {
            if (m_frames.at(index).intersects(rect)) {
                paths.append({section, int(index - m_sectionFirst.at(section))});
            }
        }
    }
    return paths;
}
