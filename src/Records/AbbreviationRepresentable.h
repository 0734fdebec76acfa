#pragma once

#include <QString>
#include <concepts>

// An item with a short label beside its name that can be read and written.
template <typename Item>
concept AbbreviationRepresentable = std::same_as<decltype(Item::abbreviation), QString>;
