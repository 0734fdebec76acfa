/*
 * Writes and reads the backend's snake_case JSON for a text-to-image request, which holds exactly
 * the eleven shared fields.
 */
#include "TextToImageRequest.h"

QJsonObject TextToImageRequest::toJson() const
{
    QJsonObject json;
    RequestFields::write(*this, json, KeyStyle::snakeCase);
    return json;
}

std::optional<TextToImageRequest> TextToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    TextToImageRequest request;
    RequestFields::read(reader, request, KeyStyle::snakeCase);
    // Gives none when any shared field failed to read.
    return reader.ok() ? std::optional<TextToImageRequest>(request) : std::nullopt;
}
