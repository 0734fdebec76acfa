#pragma once

#include "CollectionViewLayout.h"

#include <functional>

// Items of their own sizes in rows that wrap, scrolling down. A row takes items while
// they fit the room's width with the inter-item spacing between them; an item wider
// than the room gets a row of its own and is cut to the room's width, so no item reaches
// past the right edge. Full rows are spread to both edges, as the phone's flow layout
// does; the last row of a section keeps the inter-item spacing. Items are centred on the
// height of their row.
class CollectionViewFlowLayout : public CollectionViewLayout
{
    Q_OBJECT

public:
    using ItemSizeProvider = std::function<QSizeF(const IndexPath &indexPath)>;

    explicit CollectionViewFlowLayout(QObject *parent = nullptr);

    Qt::Orientation scrollDirection() const override { return Qt::Vertical; }

    // The size of every item, unless a provider gives each its own.
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size);
    void setItemSizeProvider(ItemSizeProvider provider);
    qreal interitemSpacing() const { return m_interitemSpacing; }
    void setInteritemSpacing(qreal spacing);
    // Between rows.
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing);

protected:
    // Sets the x of a row's items, whose sizes are set: the row starts at `left` and has
    // `width` to fill.
    virtual void placeRow(QList<QRectF> &row, qreal left, qreal width, bool lastRow) const;
    // Places the items one after the other from `left`, the inter-item spacing apart.
    void packRow(QList<QRectF> &row, qreal left) const;

    void prepareLayout() override;
    QSizeF layoutContentSize() const override;
    QRectF layoutFrame(const IndexPath &indexPath) const override;
    QList<IndexPath> layoutIndexPathsInRect(const QRectF &rect) const override;

private:
    qreal rowWidth() const;
    // Places a row at `top`, adds its frames and returns its bottom.
    qreal placeRowAt(QList<QRectF> &row, qreal top, bool lastRow);

    QSizeF m_itemSize{50.0, 50.0};
    ItemSizeProvider m_sizeProvider;
    qreal m_interitemSpacing = 10.0;
    qreal m_lineSpacing = 10.0;
    QList<QRectF> m_frames;             // of every item, section after section
    QList<qsizetype> m_sectionFirst{0}; // index of each section's first frame, and the end at the back
    qreal m_height = 0.0;
};
