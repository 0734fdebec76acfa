#pragma once

#include "IndexPath.h"

#include <QtGlobal>

class CollectionView;
class CollectionViewCell;

// Hears what the user does in a collection view.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;

    // A tap selected the item (it may have been selected already).
    virtual void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) = 0;
    // A cell, configured for the item, is about to come into view.
    virtual void willDisplayCell(CollectionView &collectionView, CollectionViewCell &cell,
                                 const IndexPath &indexPath)
    {
        Q_UNUSED(collectionView);
        Q_UNUSED(cell);
        Q_UNUSED(indexPath);
    }
};
