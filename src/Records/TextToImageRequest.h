#pragma once

#include "RequestFields.h"
#include "RequestModelProtocol.h"

struct StoredTextRequestModel;

// The text-to-image request sent to the backend, as snake_case JSON: the request fields
// and nothing else.
struct TextToImageRequest : RequestFields
{
    // The request that repeats a stored one, field by field; a stored strength is not sent.
    static TextToImageRequest fromStoredRequest(const StoredTextRequestModel &storedRequest);

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<TextToImageRequest> fromJson(const QJsonValue &value);

    friend bool operator==(const TextToImageRequest &, const TextToImageRequest &) = default;
};

static_assert(RequestModelProtocol<TextToImageRequest>);
