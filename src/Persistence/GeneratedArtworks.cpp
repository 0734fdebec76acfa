#include "GeneratedArtworks.h"

#include "GlobalVarManager.h"

#include <QFile>

std::variant<TextToImageUserArtModel, GeneratedArtworks::Failure>
GeneratedArtworks::store(const StoredTextRequestModel &request, const TextToImageServiceResponse &response)
{
    StoredResponseModel result = StoredResponseModel::fromReply(response);
    if (result.artifacts.isEmpty()) {
        return Failure::noPicture;
    }
    const TextToImageUserArtModel artwork{QUuid::createUuid(), request, std::move(result)};
    GlobalVarManager::insert(artwork);
    return artwork;
}

GeneratedArtworks::PendingImageRequest
GeneratedArtworks::copyInputForSending(const StoredImageRequestModel &request)
{
    PendingImageRequest pending{request, false};
    pending.ownsInput = !pending.request.copyInputImage();
    return pending;
}

void GeneratedArtworks::discard(const PendingImageRequest &pending)
{
    if (pending.ownsInput) {
        QFile::remove(pending.request.inputImageURL().toLocalFile());
    }
}

std::variant<ImageToImageUserArtModel, GeneratedArtworks::Failure>
GeneratedArtworks::store(const PendingImageRequest &pending, const ImageToImageServiceResponse &response)
{
    if (!pending.ownsInput) {
        return Failure::inputCopyFailed;
    }
    StoredResponseModel result = StoredResponseModel::fromReply(response);
    if (result.artifacts.isEmpty()) {
        discard(pending);
        return Failure::noPicture;
    }
    const ImageToImageUserArtModel artwork{QUuid::createUuid(), pending.request, std::move(result)};
    GlobalVarManager::insert(artwork);
    return artwork;
}
