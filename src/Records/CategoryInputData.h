#pragma once

#include "CategoryInput.h"

#include <QList>

// The style picker's heading and its items, in display order.
struct CategoryInputData
{
    QString title;
    QList<CategoryInput> inputCategories;
};
