#pragma once

#include "AbbreviationRepresentable.h"
#include "CategoryInputProtocol.h"

// An item of a picker that also shows a short label.
template <typename Item>
concept ExpandableCategoryInputProtocol = CategoryInputProtocol<Item> && AbbreviationRepresentable<Item>;
