/*
 * Builds an image-to-image request from a stored one by reading its input picture again, fitted to
 * the stored width and height, and encoding it as base64 JPEG. It also writes the request as
 * snake_case JSON and reads it back, with the init image and strength beside the shared request
 * fields.
 */
#include "ImageToImageRequest.h"

#include "Platform/Foundation/PictureReader.h"
#include "Records/StoredImageRequestModel.h"

#include <QBuffer>
#include <QImage>

ImageToImageRequest ImageToImageRequest::fromStoredRequest(const StoredImageRequestModel &storedRequest)
{
    // The request starts with no init image, so a picture that cannot be read or encoded still
    // gives a request, just one without it.
    ImageToImageRequest request{RequestFields(storedRequest), std::nullopt, storedRequest.imageStrength};
    const QImage fitted = PictureReader::readFitted(storedRequest.inputImageURL().toLocalFile(),
                                                    QSizeF(static_cast<double>(storedRequest.width),
                                                           static_cast<double>(storedRequest.height)),
                                                    RegularFile::Waiting::asThisThreadMay)
                              .image;
    if (fitted.isNull()) {
        return request;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A failed save or empty output leaves initImage unset rather than holding an empty image.
    if (fitted.save(&buffer, "JPEG", 100) && !jpeg.isEmpty()) {
        request.initImage = jpeg.toBase64();
    }
    return request;
}

void ImageToImageRequest::write(JsonWriter &json) const
{
    json.beginObject();
    writeFields(json, KeyStyle::snakeCase);
    // The init image goes out only when present; the strength member is written in every case.
    if (initImage) {
        json.member(initImageKey.in(KeyStyle::snakeCase), QUtf8StringView(*initImage));
    }
    json.member(imageStrengthKey.in(KeyStyle::snakeCase), imageStrength);
    json.endObject();
}

std::optional<ImageToImageRequest> ImageToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    ImageToImageRequest request;
    request.readFields(reader, KeyStyle::snakeCase);
    // A missing init image leaves it unset; a present one is kept as the text's UTF-8 bytes, still
    // base64, as write() sends it.
    if (const auto initImage = reader.optionalString(initImageKey.in(KeyStyle::snakeCase))) {
        request.initImage = initImage->toUtf8();
    }
    request.imageStrength = reader.optionalNumber(imageStrengthKey.in(KeyStyle::snakeCase));
    return reader.ok() ? std::optional<ImageToImageRequest>(request) : std::nullopt;
}
