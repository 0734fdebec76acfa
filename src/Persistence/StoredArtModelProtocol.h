#pragma once

#include "Records/StoredRequestModelProtocol.h"
#include "Records/StoredResponseModel.h"

#include <QUuid>
#include <concepts>

// What both kinds of stored artwork offer: an identifier, the stored request and the
// result, a JSON form, and equality by identifier alone.
// clang-format off
template <typename T>
concept StoredArtModelProtocol = StoredRequestModelProtocol<typename T::RequestType> &&
    requires(T art, const T &constArt, const QJsonValue &json, JsonWriter &writer) {
        { constArt.id } -> std::convertible_to<QUuid>;
        { art.request } -> std::same_as<typename T::RequestType &>;
        { art.result } -> std::same_as<StoredResponseModel &>;
        constArt.write(writer);
        { T::fromJson(json) } -> std::same_as<std::optional<T>>;
        { constArt == constArt } -> std::same_as<bool>;
    };
// clang-format on
