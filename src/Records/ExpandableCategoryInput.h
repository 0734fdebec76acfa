#pragma once

#include "ExpandableCategoryInputProtocol.h"

// One item of the canvas-size picker: its full name for the selection line, a
// short label for the grid, its picture and what choosing it logs.
struct ExpandableCategoryInput
{
    // Also the key by which the generate screen finds the chosen size again.
    QString name;
    QString abbreviation;
    // The base name of the item's pictures (selected and unselected).
    QString imageName;
    // Carried along; the picker shows the pictures named by imageName.
    std::optional<QUrl> imageUrl;
    Event selectedEventName;
    AnalyticsParameters analyticProperties;
};

static_assert(ExpandableCategoryInputProtocol<ExpandableCategoryInput>);
