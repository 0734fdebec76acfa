/*
 * Writes and reads a text-to-image request as one snake_case JSON object through the shared
 * request-field writer and reader, and builds one from a stored request.
 */
#include "TextToImageRequest.h"

#include "Records/StoredTextRequestModel.h"

void TextToImageRequest::write(JsonWriter &json) const
{
    json.beginObject();
    writeFields(json, KeyStyle::snakeCase);
    json.endObject();
}

std::optional<TextToImageRequest> TextToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    TextToImageRequest request;
    request.readFields(reader, KeyStyle::snakeCase);
    // A failure on any field rejects the whole value, so a partly read request is never returned.
    return reader.ok() ? std::optional<TextToImageRequest>(request) : std::nullopt;
}

TextToImageRequest TextToImageRequest::fromStoredRequest(const StoredTextRequestModel &storedRequest)
{
    // Only the inherited request fields are filled, since the struct adds no members of its own.
    return {RequestFields(storedRequest)};
}
