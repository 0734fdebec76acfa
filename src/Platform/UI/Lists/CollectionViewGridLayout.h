#pragma once

#include "CollectionViewLayout.h"

// A grid of a fixed number of columns that scrolls down: the items share the room's
// width evenly, and each is as high as its width times the aspect ratio plus a fixed
// extra height (for a caption under a picture). Sections follow each other downwards.
class CollectionViewGridLayout : public CollectionViewLayout
{
    Q_OBJECT

public:
    explicit CollectionViewGridLayout(QObject *parent = nullptr);

    Qt::Orientation scrollDirection() const override { return Qt::Vertical; }

    int columns() const { return m_columns; }
    void setColumns(int columns);
    // Height per width of an item, before the extra height.
    qreal itemAspectRatio() const { return m_aspectRatio; }
    void setItemAspectRatio(qreal heightPerWidth);
    qreal itemExtraHeight() const { return m_extraHeight; }
    void setItemExtraHeight(qreal height);
    // Between columns, and between rows.
    qreal interitemSpacing() const { return m_interitemSpacing; }
    void setInteritemSpacing(qreal spacing);
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing);

    QSizeF itemSize() const;

protected:
    void prepareLayout() override;
    QSizeF layoutContentSize() const override;
    QRectF layoutFrame(const IndexPath &indexPath) const override;
    QList<IndexPath> layoutIndexPathsInRect(const QRectF &rect) const override;

private:
    int rows(int section) const;

    int m_columns = 2;
    qreal m_aspectRatio = 1.0;
    qreal m_extraHeight = 0.0;
    qreal m_interitemSpacing = 10.0;
    qreal m_lineSpacing = 10.0;
    QList<qreal> m_sectionTops{0.0}; // y of each section's top edge, and the end at the back
};
