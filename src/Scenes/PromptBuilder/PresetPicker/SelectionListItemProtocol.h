#pragma once

#include <QString>

// Anything a pick-one list can show: the list reads only the row's text.
class SelectionListItemProtocol
{
public:
    virtual ~SelectionListItemProtocol() = default;

    virtual QString title() const = 0;
};
