#pragma once

#include "CollectionViewLayout.h"

// One row of items of one size that scrolls sideways, like the pickers' strips of
// tiles: each section follows the one before it, inside its own section inset.
class CollectionViewStripLayout : public CollectionViewLayout
{
    Q_OBJECT

public:
    explicit CollectionViewStripLayout(QObject *parent = nullptr);

    Qt::Orientation scrollDirection() const override { return Qt::Horizontal; }

    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size);
    // Between two neighbouring items.
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

protected:
    void prepareLayout() override;
    QSizeF layoutContentSize() const override;
    QRectF layoutFrame(const IndexPath &indexPath) const override;
    QList<IndexPath> layoutIndexPathsInRect(const QRectF &rect) const override;

private:
    qreal sectionWidth(int section) const;

    QSizeF m_itemSize{50.0, 50.0};
    qreal m_spacing = 10.0;
    QList<qreal> m_sectionStarts{0.0}; // x of each section's left edge, and the end at the back
};
