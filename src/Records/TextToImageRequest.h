#pragma once

#include "RequestFields.h"

struct StoredTextRequestModel;

// The text-to-image request sent to the backend, as snake_case JSON.
struct TextToImageRequest
{
    std::optional<QString> translatedPrompt;
    QList<Prompt> textPrompts;
    qint64 height = 0;
    qint64 width = 0;
    std::optional<qint64> cfgScale;
    std::optional<QString> clipGuidancePreset;
    std::optional<QString> sampler;
    qint64 samples = 1;
    std::optional<qint64> seed;
    std::optional<qint64> steps;
    std::optional<QString> stylePreset;

    // The request that repeats a stored one, field by field; a stored strength is not sent.
    static TextToImageRequest fromStoredRequest(const StoredTextRequestModel &storedRequest);

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<TextToImageRequest> fromJson(const QJsonValue &value);

    friend bool operator==(const TextToImageRequest &, const TextToImageRequest &) = default;
};

static_assert(RequestModelProtocol<TextToImageRequest>);
