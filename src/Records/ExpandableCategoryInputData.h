#pragma once

#include "ExpandableCategoryInput.h"

#include <QList>

// The canvas-size picker's heading and its items, in display order.
struct ExpandableCategoryInputData
{
    QString title;
    QList<ExpandableCategoryInput> inputCategories;
};
