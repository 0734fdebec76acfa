#include "ImageToImageRequest.h"

QJsonObject ImageToImageRequest::toJson() const
{
    QJsonObject json;
    RequestFields::write(*this, json, KeyStyle::snakeCase);
    RequestFields::insertIfPresent(json, QStringLiteral("init_image"), initImage);
    RequestFields::insertIfPresent(json, QStringLiteral("image_strength"), imageStrength);
    return json;
}

std::optional<ImageToImageRequest> ImageToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    ImageToImageRequest request;
    RequestFields::read(reader, request, KeyStyle::snakeCase);
    request.initImage = reader.optionalString(QStringLiteral("init_image"));
    request.imageStrength = reader.optionalNumber(QStringLiteral("image_strength"));
    return reader.ok() ? std::optional<ImageToImageRequest>(request) : std::nullopt;
}
