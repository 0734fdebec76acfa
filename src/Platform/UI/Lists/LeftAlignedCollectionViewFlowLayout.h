#pragma once

#include "CollectionViewFlowLayout.h"

// The flow for chips: the inter-item spacing decides which chips share a row, as in any
// flow, and every row, full or not, is then packed from the left with the flow's default
// spacing of 10 points. Where the rows are formed with less, a row that just fits runs a
// few points past its room.
class LeftAlignedCollectionViewFlowLayout : public CollectionViewFlowLayout
{
    Q_OBJECT

public:
    // Between neighbours in a row, whatever spacing formed it.
    static constexpr qreal packingSpacing = 10;

    using CollectionViewFlowLayout::CollectionViewFlowLayout;

protected:
    void placeRow(QList<QRectF> &row, qreal start, qreal length, bool lastRow) const override;
};
