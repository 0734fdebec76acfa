#pragma once

#include "IndexPath.h"

class CollectionView;

// Hears what the user does in a collection view.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;

    // A tap selected the item (it may have been selected already).
    virtual void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) = 0;
};
