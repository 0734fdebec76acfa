#pragma once

#include "ImageToImageUserArtModel.h"
#include "Network/ImageToImageServiceResponse.h"
#include "Network/TextToImageServiceResponse.h"
#include "TextToImageUserArtModel.h"

#include <optional>
#include <variant>

// Turns a successful reply into a stored artwork: the reply's pictures go to files, a
// new artwork with a new identifier joins its stored set, and "StorageUpdated" is
// posted. A reply that leaves no picture stored is no result: nothing is stored.
namespace GeneratedArtworks {

enum class Failure
{
    inputCopyFailed, // the reference picture could not be copied for the artwork
    noPicture        // the reply held no picture, or none could be written
};

std::variant<TextToImageUserArtModel, Failure> store(const StoredTextRequestModel &request,
                                                     const TextToImageServiceResponse &response);
// Copies the reference picture first, so that every image artwork owns its own input file.
std::variant<ImageToImageUserArtModel, Failure> store(StoredImageRequestModel request,
                                                      const ImageToImageServiceResponse &response);

} // namespace GeneratedArtworks
