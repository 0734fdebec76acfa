#pragma once

class MyCollectionViewCell;

// Hears the more button of a collection cell.
class MyCollectionViewCellDelegate
{
public:
    virtual ~MyCollectionViewCellDelegate() = default;
    virtual void moreTapped(MyCollectionViewCell *cell) = 0;
};
