#pragma once

#include "StoredRequestModelProtocol.h"

// The stored copy of a text-to-image request, kept with its artwork.
struct StoredTextRequestModel
{
    std::optional<QString> translatedPrompt;
    QList<Prompt> textPrompts;
    std::optional<double> imageStrength; // never set for text requests; kept when found
    qint64 height = 0;
    qint64 width = 0;
    std::optional<qint64> cfgScale;
    std::optional<QString> clipGuidancePreset;
    std::optional<QString> sampler;
    qint64 samples = 1;
    std::optional<qint64> seed;
    std::optional<qint64> steps;
    std::optional<QString> stylePreset;

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<StoredTextRequestModel> fromJson(const QJsonValue &value);

    friend bool operator==(const StoredTextRequestModel &, const StoredTextRequestModel &) = default;
};

template <>
struct isStoredRequestModel<StoredTextRequestModel> : std::true_type
{};
static_assert(StoredRequestModelProtocol<StoredTextRequestModel>);
