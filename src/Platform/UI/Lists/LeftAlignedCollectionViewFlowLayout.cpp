#include "LeftAlignedCollectionViewFlowLayout.h"

void LeftAlignedCollectionViewFlowLayout::placeRow(QList<QRectF> &row, qreal left, qreal, bool) const
{
    packRow(row, left);
}
