#pragma once

#include "ReusableCell.h"

// A cell of a collection view. Used as it is, it is the plain empty cell a collection
// view shows when its data source has no cell for an item.
class CollectionViewCell : public ReusableCell
{
    Q_OBJECT

public:
    using ReusableCell::ReusableCell;
};
