#include "ImageToImageRequest.h"

#include "Platform/Foundation/ImageFitting.h"
#include "Records/StoredImageRequestModel.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

ImageToImageRequest ImageToImageRequest::fromStoredRequest(const StoredImageRequestModel &storedRequest)
{
    ImageToImageRequest request{RequestFields(storedRequest), std::nullopt, storedRequest.imageStrength};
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
    writeFields(json, KeyStyle::snakeCase);
    json.member(initImageKey.in(KeyStyle::snakeCase), initImage);
    json.member(imageStrengthKey.in(KeyStyle::snakeCase), imageStrength);
    json.endObject();
}

std::optional<ImageToImageRequest> ImageToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    ImageToImageRequest request;
    request.readFields(reader, KeyStyle::snakeCase);
    request.initImage = reader.optionalString(initImageKey.in(KeyStyle::snakeCase));
    request.imageStrength = reader.optionalNumber(imageStrengthKey.in(KeyStyle::snakeCase));
    return reader.ok() ? std::optional<ImageToImageRequest>(request) : std::nullopt;
}
