#pragma once

#include "IndexPath.h"

class CollectionView;
class CollectionViewCell;

// Tells a collection view what it shows.
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView &) { return 1; }
    virtual int numberOfItems(CollectionView &collectionView, int section) = 0;
    // A cell from collectionView.dequeueReusableCell(), configured for the item; nullptr
    // when none could be had, and the collection view shows a plain empty cell.
    virtual CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) = 0;
};
