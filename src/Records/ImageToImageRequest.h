#pragma once

#include "RequestFields.h"
#include "RequestModelProtocol.h"

struct StoredImageRequestModel;

// The image-to-image request sent to the backend, as snake_case JSON: the text
// request's fields with the reference picture and its strength.
struct ImageToImageRequest : RequestFields
{
    // The reference picture: base64 of its JPEG bytes, kept as the bytes it is sent as
    // (megabytes of it: never made into UTF-16 text on the way).
    std::optional<QByteArray> initImage;
    std::optional<double> imageStrength;

    // The request that repeats a stored one: its fields, and its reference picture read
    // from Inputs/, fitted to the canvas and sent as base64 of a JPEG at the highest
    // quality. A picture another program holds is waited for as the calling thread may
    // (requests are prepared on the blocking pool). Without a readable picture initImage
    // stays empty; it never fails.
    static ImageToImageRequest fromStoredRequest(const StoredImageRequestModel &storedRequest);

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<ImageToImageRequest> fromJson(const QJsonValue &value);

    friend bool operator==(const ImageToImageRequest &, const ImageToImageRequest &) = default;
};

static_assert(RequestModelProtocol<ImageToImageRequest>);
