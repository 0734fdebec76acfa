#pragma once

#include "Records/StoredTextRequestModel.h"
#include "StoredArtJson.h"
#include "StoredArtModelProtocol.h"

// One stored text-to-image artwork. Artworks are the same artwork when their
// identifiers are equal, whatever their request and result hold.
struct TextToImageUserArtModel
{
    using RequestType = StoredTextRequestModel;

    QUuid id;
    StoredTextRequestModel request;
    StoredResponseModel result;

    void write(JsonWriter &json) const { StoredArtJson::write(*this, json); }
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<TextToImageUserArtModel> fromJson(const QJsonValue &value)
    {
        return StoredArtJson::read<TextToImageUserArtModel>(value);
    }

    friend bool operator==(const TextToImageUserArtModel &a, const TextToImageUserArtModel &b)
    {
        return a.id == b.id;
    }
};

inline size_t qHash(const TextToImageUserArtModel &art, size_t seed = 0)
{
    return qHash(art.id, seed);
}

static_assert(StoredArtModelProtocol<TextToImageUserArtModel>);
