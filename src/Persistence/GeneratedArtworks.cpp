#include "GeneratedArtworks.h"

#include "GlobalVarManager.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QFile>

namespace {

template <typename Art>
void insert(const Storage<ArtModelSet<Art>> &storage, const Art &artwork)
{
    ArtModelSet<Art> set = storage.wrappedValue();
    set.insert(artwork);
    storage.setWrappedValue(set);
    NotificationCenter::defaultCenter().post(NotificationCenter::storageUpdated);
}

} // namespace

std::variant<TextToImageUserArtModel, GeneratedArtworks::Failure>
GeneratedArtworks::store(const StoredTextRequestModel &request, const TextToImageServiceResponse &response)
{
    StoredResponseModel result = StoredResponseModel::fromReply(response);
    if (result.artifacts.isEmpty()) {
        return Failure::noPicture;
    }
    const TextToImageUserArtModel artwork{QUuid::createUuid(), request, std::move(result)};
    insert(GlobalVarManager::textToImageArtModels, artwork);
    return artwork;
}

std::variant<ImageToImageUserArtModel, GeneratedArtworks::Failure>
GeneratedArtworks::store(StoredImageRequestModel request, const ImageToImageServiceResponse &response)
{
    if (request.copyInputImage()) {
        return Failure::inputCopyFailed;
    }
    StoredResponseModel result = StoredResponseModel::fromReply(response);
    if (result.artifacts.isEmpty()) {
        // The copy would belong to no artwork.
        QFile::remove(request.inputImageURL().toLocalFile());
        return Failure::noPicture;
    }
    const ImageToImageUserArtModel artwork{QUuid::createUuid(), std::move(request), std::move(result)};
    insert(GlobalVarManager::imageToImageArtModels, artwork);
    return artwork;
}
