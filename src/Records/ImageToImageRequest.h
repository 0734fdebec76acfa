#pragma once

#include "RequestFields.h"

struct StoredImageRequestModel;

// The image-to-image request sent to the backend, as snake_case JSON: the text
// request's fields with the reference picture and its strength.
struct ImageToImageRequest
{
    std::optional<QString> translatedPrompt;
    QList<Prompt> textPrompts;
    std::optional<QString> initImage; // the reference picture: base64 of its JPEG bytes
    std::optional<double> imageStrength;
    qint64 height = 0;
    qint64 width = 0;
    std::optional<qint64> cfgScale;
    std::optional<QString> clipGuidancePreset;
    std::optional<QString> sampler;
    qint64 samples = 1;
    std::optional<qint64> seed;
    std::optional<qint64> steps;
    std::optional<QString> stylePreset;

    // The request that repeats a stored one: its fields, and its reference picture read
    // from Inputs/, fitted to the canvas and sent as base64 of a JPEG at the highest
    // quality. Without a readable picture initImage stays empty; it never fails.
    static ImageToImageRequest fromStoredRequest(const StoredImageRequestModel &storedRequest);

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<ImageToImageRequest> fromJson(const QJsonValue &value);

    friend bool operator==(const ImageToImageRequest &, const ImageToImageRequest &) = default;
};

static_assert(RequestModelProtocol<ImageToImageRequest>);
