/*
 * Packs every row from its start with the fixed packing spacing, whatever its length or place.
 */
#include "LeftAlignedCollectionViewFlowLayout.h"

void LeftAlignedCollectionViewFlowLayout::placeRow(QList<QRectF> &row, qreal start, qreal, bool) const
{
    packRow(row, start, packingSpacing);
}
