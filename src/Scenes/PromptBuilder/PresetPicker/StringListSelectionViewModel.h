#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "SelectionListItemProtocol.h"
#include "StringListSelectionDelegate.h"

#include <QList>
#include <memory>
#include <optional>

// What a pick-one list shows and whom it tells. The opener fills it before the list
// loads; the rows do not change afterwards.
struct StringListSelectionViewModel
{
    WeakDelegate<StringListSelectionDelegate> selectionDelegate;
    // The rows in display order; none at all shows the empty state, as an empty list does.
    std::optional<QList<std::shared_ptr<const SelectionListItemProtocol>>> items;
};
