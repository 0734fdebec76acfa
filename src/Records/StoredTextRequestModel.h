#pragma once

#include "StoredRequestModelProtocol.h"

// The stored copy of a text-to-image request, kept with its artwork.
struct StoredTextRequestModel : RequestFields
{
    std::optional<double> imageStrength; // never set for text requests; kept when found

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<StoredTextRequestModel> fromJson(const QJsonValue &value);

    friend bool operator==(const StoredTextRequestModel &, const StoredTextRequestModel &) = default;
};

template <>
struct isStoredRequestModel<StoredTextRequestModel> : std::true_type
{};
static_assert(StoredRequestModelProtocol<StoredTextRequestModel>);
