#pragma once

class SelectionListItemProtocol;

// Hears what the user does in a pick-one list.
class StringListSelectionDelegate
{
public:
    virtual ~StringListSelectionDelegate() = default;

    // A row was chosen; the item lives at least as long as the call.
    virtual void didSelect(const SelectionListItemProtocol &item) = 0;
    // The button of the list's empty state was tapped.
    virtual void didTapEmptyStateAction() = 0;
};
