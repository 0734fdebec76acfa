#pragma once

#include <QString>
#include <concepts>

// An item with a name that can be read and written.
template <typename Item>
concept NameRespresantable = std::same_as<decltype(Item::name), QString>;
