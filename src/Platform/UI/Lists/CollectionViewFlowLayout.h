#pragma once

#include "CollectionViewLayout.h"

#include <functional>

// Items of their own sizes in lines that wrap, as the phone's flow layout has them.
// Scrolling down, the lines are rows: a row takes items while they fit the room's width
// with the inter-item spacing between them, and rows follow each other the line spacing
// apart. Full rows are spread to both edges; the last row of a section keeps the
// inter-item spacing. Scrolling sideways, the lines are columns that fill the room's
// height from the top, packed with the inter-item spacing, and follow each other to the
// right. An item longer than its line's room gets a line of its own and is cut to the
// room, so no item reaches past the far edge. Items are centred across their line.
class CollectionViewFlowLayout : public CollectionViewLayout
{
    Q_OBJECT

public:
    using ItemSizeProvider = std::function<QSizeF(const IndexPath &indexPath)>;

    explicit CollectionViewFlowLayout(QObject *parent = nullptr);

    Qt::Orientation scrollDirection() const override { return m_scrollDirection; }
    void setScrollDirection(Qt::Orientation direction);

    // The size of every item, unless a provider gives each its own.
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size);
    void setItemSizeProvider(ItemSizeProvider provider);
    // Between neighbours in a line.
    qreal interitemSpacing() const { return m_interitemSpacing; }
    void setInteritemSpacing(qreal spacing);
    // Between lines.
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing);

protected:
    // Places a row's items along it, their widths set: the row starts at `start` and
    // has `length` to fill.
    virtual void placeRow(QList<QRectF> &row, qreal start, qreal length, bool lastRow) const;
    // Places the items one after the other from `start`, `spacing` apart. Frames are in
    // line coordinates: x runs along the line, y across it.
    void packRow(QList<QRectF> &row, qreal start, qreal spacing) const;

    void prepareLayout() override;
    QSizeF layoutContentSize() const override;
    QRectF layoutFrame(const IndexPath &indexPath) const override;
    QList<IndexPath> layoutIndexPathsInRect(const QRectF &rect) const override;

private:
    bool isVertical() const { return m_scrollDirection == Qt::Vertical; }
    // The room and the section inset in line coordinates.
    qreal lineLength() const;
    qreal lineStart() const;
    qreal sectionStartAcross() const;
    qreal sectionEndAcross() const;
    // Places a line at `across`, adds its frames and returns its far side.
    qreal placeRowAt(QList<QRectF> &row, qreal across, bool lastRow);

    Qt::Orientation m_scrollDirection = Qt::Vertical;
    QSizeF m_itemSize{50.0, 50.0};
    ItemSizeProvider m_sizeProvider;
    qreal m_interitemSpacing = 10.0;
    qreal m_lineSpacing = 10.0;
    QList<QRectF> m_frames;             // of every item, section after section
    QList<qsizetype> m_sectionFirst{0}; // index of each section's first frame, and the end at the back
    qreal m_extent = 0.0;               // how far the content reaches in the scroll direction
};
