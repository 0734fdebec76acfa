#pragma once

#include <QString>
#include <QUrl>
#include <concepts>
#include <optional>

// An item shown with a picture: a resource name and, optionally, an address; both
// can be read and written.
template <typename Item>
concept ImageRepresantable = std::same_as<decltype(Item::imageName), QString> &&
    std::same_as<decltype(Item::imageUrl), std::optional<QUrl>>;
