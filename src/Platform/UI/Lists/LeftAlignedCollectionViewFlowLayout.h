#pragma once

#include "CollectionViewFlowLayout.h"

// The flow for chips: every row, full or not, is packed from the left with the
// inter-item spacing, the same spacing that decides which chips share a row.
class LeftAlignedCollectionViewFlowLayout : public CollectionViewFlowLayout
{
    Q_OBJECT

public:
    using CollectionViewFlowLayout::CollectionViewFlowLayout;

protected:
    void placeRow(QList<QRectF> &row, qreal start, qreal length, bool lastRow) const override;
};
