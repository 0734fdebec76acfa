#pragma once

#include "Records/StoredImageRequestModel.h"
#include "StoredArtJson.h"
#include "StoredArtModelProtocol.h"

// One stored image-to-image artwork. Artworks are the same artwork when their
// identifiers are equal, whatever their request and result hold.
struct ImageToImageUserArtModel
{
    using RequestType = StoredImageRequestModel;

    QUuid id;
    StoredImageRequestModel request;
    StoredResponseModel result;

    void write(JsonWriter &json) const { StoredArtJson::write(*this, json); }
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<ImageToImageUserArtModel> fromJson(const QJsonValue &value)
    {
        return StoredArtJson::read<ImageToImageUserArtModel>(value);
    }

    friend bool operator==(const ImageToImageUserArtModel &a, const ImageToImageUserArtModel &b)
    {
        return a.id == b.id;
    }
};

inline size_t qHash(const ImageToImageUserArtModel &art, size_t seed = 0)
{
    return qHash(art.id, seed);
}

static_assert(StoredArtModelProtocol<ImageToImageUserArtModel>);
