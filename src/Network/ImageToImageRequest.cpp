/*
 * Writes and reads the backend's snake_case JSON for an image-to-image request: the eleven shared
 * fields plus the init image and the image strength.
 */
#include "ImageToImageRequest.h"

using namespace Qt::StringLiterals;

void ImageToImageRequest::write(JsonWriter &json) const
{
    json.beginObject();
    // The shared fields come first, then this request's two own fields, all inside one object.
    RequestFields::write(*this, json, KeyStyle::snakeCase);
    json.member(RequestFields::initImage.in(KeyStyle::snakeCase), initImage);
    json.member(RequestFields::imageStrength.in(KeyStyle::snakeCase), imageStrength);
    json.endObject();
}

std::optional<ImageToImageRequest> ImageToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    ImageToImageRequest request;
    RequestFields::read(reader, request, KeyStyle::snakeCase);
    // Either own field may be absent; the result is none whenever the reader is marked, by these
    // reads or the shared ones.
    request.initImage = reader.optionalString(RequestFields::initImage.in(KeyStyle::snakeCase));
    request.imageStrength = reader.optionalNumber(RequestFields::imageStrength.in(KeyStyle::snakeCase));
    return reader.ok() ? std::optional<ImageToImageRequest>(request) : std::nullopt;
}
