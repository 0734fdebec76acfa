#include "ImageToImageRequest.h"

#include "Platform/Foundation/ImageFitting.h"
#include "Records/StoredImageRequestModel.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using namespace Qt::StringLiterals;

ImageToImageRequest ImageToImageRequest::fromStoredRequest(const StoredImageRequestModel &storedRequest)
{
    ImageToImageRequest request{
        storedRequest.translatedPrompt,
        storedRequest.textPrompts,
        std::nullopt,
        storedRequest.imageStrength,
        storedRequest.height,
        storedRequest.width,
        storedRequest.cfgScale,
        storedRequest.clipGuidancePreset,
        storedRequest.sampler,
        storedRequest.samples,
        storedRequest.seed,
        storedRequest.steps,
        storedRequest.stylePreset,
    };
    const QString path = storedRequest.inputImageURL().toLocalFile();
    // The bitmap as stored: an orientation tag is not applied (the photo picker writes
    // pictures upright anyway).
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage picture = path.isEmpty() ? QImage() : reader.read();
    if (picture.isNull()) {
        return request;
    }
    const QImage fitted = ImageFitting::croppedAndResized(
        picture, QSizeF(static_cast<double>(storedRequest.width), static_cast<double>(storedRequest.height)));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (fitted.save(&buffer, "JPEG", 100) && !jpeg.isEmpty()) {
        request.initImage = QString::fromLatin1(jpeg.toBase64());
    }
    return request;
}

void ImageToImageRequest::write(JsonWriter &json) const
{
    json.beginObject();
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
    request.initImage = reader.optionalString(RequestFields::initImage.in(KeyStyle::snakeCase));
    request.imageStrength = reader.optionalNumber(RequestFields::imageStrength.in(KeyStyle::snakeCase));
    return reader.ok() ? std::optional<ImageToImageRequest>(request) : std::nullopt;
}
