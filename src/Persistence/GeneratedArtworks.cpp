#include "GeneratedArtworks.h"

#include "GlobalVarManager.h"

#include <QFile>

namespace {

using GeneratedArtworks::Failure;

// The pictures, then the record; whatever fails takes back what was written before it.
template <typename Art, typename Response>
std::variant<Art, Failure> storeArtwork(const typename Art::RequestType &request, const Response &response,
                                        const std::function<void()> &giveUpInput)
{
    auto written = StoredResponseModel::fromReply(response);
    auto *result = std::get_if<StoredResponseModel>(&written);
    if (!result || result->artifacts.isEmpty()) {
        giveUpInput();
        return result ? Failure::noPicture : Failure::notStored;
    }
    const Art artwork{QUuid::createUuid(), request, *result};
    if (!GlobalVarManager::insert(artwork).result()) {
        result->deleteImageFiles();
        giveUpInput();
        return Failure::notStored;
    }
    return artwork;
}

} // namespace

std::variant<TextToImageUserArtModel, Failure>
GeneratedArtworks::store(const StoredTextRequestModel &request, const TextToImageServiceResponse &response)
{
    return storeArtwork<TextToImageUserArtModel>(request, response, [] {});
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

std::variant<ImageToImageUserArtModel, Failure>
GeneratedArtworks::store(const PendingImageRequest &pending, const ImageToImageServiceResponse &response)
{
    if (!pending.ownsInput) {
        return Failure::inputCopyFailed;
    }
    return storeArtwork<ImageToImageUserArtModel>(pending.request, response,
                                                  [&pending] { discard(pending); });
}
