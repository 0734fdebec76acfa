/*
 * Turns a generation reply into a stored artwork with a fresh identifier. The image path runs in
 * three steps: copy the reference picture, send the request, then store or discard. Every failure
 * removes the files this code wrote, including the input copy.
 */
#include "GeneratedArtworks.h"

#include "GlobalVarManager.h"

#include <QFile>

namespace {

using GeneratedArtworks::Failure;

// The pictures, then the record; whatever fails takes back what was written before it.
template <typename Art, typename Response>
Produced<Art, Failure> storeArtwork(const typename Art::RequestType &request, const Response &response,
                                    const std::function<void()> &giveUpInput)
{
    const StoredResponseModel result = StoredResponseModel::fromReply(response);
    // No picture survived the reply, so there is nothing to keep, and the input copy is given up.
    if (result.artifacts.isEmpty()) {
        giveUpInput();
        return Failure::noPicture;
    }
    const Art artwork{QUuid::createUuid(), request, result};
    // result() blocks until the set with the artwork has been written or has failed.
    if (!GlobalVarManager::insert(artwork).result()) {
        result.deleteImageFiles();
        giveUpInput();
        return Failure::notStored;
    }
    return artwork;
}

} // namespace

Produced<TextToImageUserArtModel, Failure>
GeneratedArtworks::store(const StoredTextRequestModel &request, const TextToImageServiceResponse &response)
{
    // A text request has no input copy, so giving up does nothing.
    return storeArtwork<TextToImageUserArtModel>(request, response, [] {});
}

GeneratedArtworks::PendingImageRequest
GeneratedArtworks::copyInputForSending(const StoredImageRequestModel &request)
{
    PendingImageRequest pending{request, false};
    // No error: the request names a copy of its own.
    pending.ownsInput = !pending.request.copyInputImage().has_value();
    return pending;
}

void GeneratedArtworks::discard(const PendingImageRequest &pending)
{
    if (pending.ownsInput) {
        QFile::remove(pending.request.inputImageURL().toLocalFile());
    }
}

Produced<ImageToImageUserArtModel, Failure>
GeneratedArtworks::store(const PendingImageRequest &pending, const ImageToImageServiceResponse &response)
{
    if (!pending.ownsInput) {
        // With no copy there is no artwork and no file to remove.
        return Failure::inputCopyFailed;
    }
    // Capturing pending by reference is sound because storeArtwork runs to the end inside this
    // call.
    return storeArtwork<ImageToImageUserArtModel>(pending.request, response,
                                                  [&pending] { discard(pending); });
}
