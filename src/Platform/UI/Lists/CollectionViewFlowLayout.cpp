#include "CollectionViewFlowLayout.h"

#include <algorithm>

CollectionViewFlowLayout::CollectionViewFlowLayout(QObject *parent)
    : CollectionViewLayout(parent)
{}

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

void CollectionViewFlowLayout::prepareLayout()
{
    m_frames.clear();
    m_sectionFirst = {0};
    const qreal width = rowWidth();
    qreal y = 0.0;
    for (int section = 0; section < itemCounts().size(); ++section) {
        const int count = itemCounts().at(section);
        if (count > 0) {
            y += sectionInset().top();
            QList<QRectF> row;
            qreal filled = 0.0;
            for (int item = 0; item < count; ++item) {
                QSizeF size = m_sizeProvider ? m_sizeProvider({section, item}) : m_itemSize;
                size.setWidth(std::min(size.width(), width));
                if (!row.isEmpty() && filled + m_interitemSpacing + size.width() > width) {
                    y = placeRowAt(row, y, false) + m_lineSpacing;
                    filled = 0.0;
                }
                filled += (row.isEmpty() ? 0.0 : m_interitemSpacing) + size.width();
                row.append(QRectF(QPointF(), size));
            }
            y = placeRowAt(row, y, true) + sectionInset().bottom();
        }
        m_sectionFirst.append(m_frames.size());
    }
    m_height = y;
}

qreal CollectionViewFlowLayout::rowWidth() const
{
    return std::max<qreal>(0.0, room().width() - sectionInset().left() - sectionInset().right());
}

qreal CollectionViewFlowLayout::placeRowAt(QList<QRectF> &row, qreal top, bool lastRow)
{
    placeRow(row, sectionInset().left(), rowWidth(), lastRow);
    qreal height = 0.0;
    for (const QRectF &frame : std::as_const(row)) {
        height = std::max(height, frame.height());
    }
    for (QRectF &frame : row) {
        frame.moveTop(top + (height - frame.height()) / 2.0);
        m_frames.append(frame);
    }
    row.clear();
    return top + height;
}

void CollectionViewFlowLayout::placeRow(QList<QRectF> &row, qreal left, qreal width, bool lastRow) const
{
    if (lastRow || row.size() == 1) {
        packRow(row, left);
        return;
    }
    qreal itemsWidth = 0.0;
    for (const QRectF &frame : std::as_const(row)) {
        itemsWidth += frame.width();
    }
    const qreal gap = (width - itemsWidth) / qreal(row.size() - 1);
    qreal x = left;
    for (QRectF &frame : row) {
        frame.moveLeft(x);
        x += frame.width() + gap;
    }
}

void CollectionViewFlowLayout::packRow(QList<QRectF> &row, qreal left) const
{
    qreal x = left;
    for (QRectF &frame : row) {
        frame.moveLeft(x);
        x += frame.width() + m_interitemSpacing;
    }
}

QSizeF CollectionViewFlowLayout::layoutContentSize() const
{
    return {room().width(), m_height};
}

QRectF CollectionViewFlowLayout::layoutFrame(const IndexPath &indexPath) const
{
    return m_frames.at(m_sectionFirst.at(indexPath.section) + indexPath.item);
}

QList<IndexPath> CollectionViewFlowLayout::layoutIndexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    for (int section = 0; section + 1 < m_sectionFirst.size(); ++section) {
        for (qsizetype index = m_sectionFirst.at(section); index < m_sectionFirst.at(section + 1); ++index) {
            if (m_frames.at(index).intersects(rect)) {
                paths.append({section, int(index - m_sectionFirst.at(section))});
            }
        }
    }
    return paths;
}
