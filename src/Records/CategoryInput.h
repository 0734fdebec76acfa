#pragma once

#include "CategoryInputProtocol.h"

// One item of the style picker: what it shows and what choosing it logs.
struct CategoryInput
{
    // The caption; the generate screen also finds the chosen style again by it.
    QString name;
    QString imageName;
    // Carried along; the picker shows the picture named by imageName.
    std::optional<QUrl> imageUrl;
    Event selectedEventName;
    AnalyticsParameters analyticProperties;
};

static_assert(CategoryInputProtocol<CategoryInput>);
