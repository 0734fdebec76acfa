/*
 * Converts a text-to-image request to and from JSON: the shared request fields under field-name
 * keys, plus an image strength written only when present.
 */
#include "StoredTextRequestModel.h"

QJsonObject StoredTextRequestModel::toJson() const
{
    QJsonObject json;
    RequestFields::write(*this, json, KeyStyle::fieldName);
    RequestFields::insertIfPresent(json, QStringLiteral("imageStrength"), imageStrength);
    return json;
}

std::optional<StoredTextRequestModel> StoredTextRequestModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredTextRequestModel request;
    RequestFields::read(reader, request, KeyStyle::fieldName);
    request.imageStrength = reader.optionalNumber(QStringLiteral("imageStrength"));
    // A failed read of any field gives no request.
    return reader.ok() ? std::optional<StoredTextRequestModel>(request) : std::nullopt;
}
