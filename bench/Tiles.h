/*
 * Supplies one section with a fixed number of tiles to a collection view, each a reused TileCell
 * showing its item index.
 */
#pragma once

#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "TileCell.h"

// As many numbered tiles as asked for, in one section.
class Tiles : public CollectionViewDataSource
{
public:
    explicit Tiles(int count)
        : m_count(count)
    {}

    // Every section reports the same count, because the section argument is ignored.
    int numberOfItems(CollectionView &, int) override { return m_count; }
    CollectionViewCell *cellForItem(CollectionView &view, const IndexPath &indexPath) override
    {
        TileCell *cell = view.dequeueReusableCell<TileCell>(indexPath);
        if (cell) {
            cell->setItem(indexPath.item);
        }
        return cell;
    }

private:
    int m_count;
};
