#pragma once

class DiscoverViewControllerCell;

// Hears the copy button of a discover card.
class DiscoverViewControllerCellDelegate
{
public:
    virtual ~DiscoverViewControllerCellDelegate() = default;
    virtual void copyPrompt(DiscoverViewControllerCell &cell) = 0;
};
