#pragma once

#include "ImageToImageUserArtModel.h"
#include "Platform/Foundation/Produced.h"
#include "Records/ImageToImageServiceResponse.h"
#include "Records/TextToImageServiceResponse.h"
#include "TextToImageUserArtModel.h"

#include <optional>

// Turns a successful reply into a stored artwork: the reply's pictures go to files (one that
// cannot be read or written is left out, the others kept) and a new artwork with a new
// identifier joins its stored set; the caller announces it. Each step is checked to the end;
// an artwork is stored with its record or not at all, and a store that fails (no picture
// kept, or the record not written) leaves none of the files it wrote. Every operation here
// blocks on the disk: call it on a worker thread.
namespace GeneratedArtworks {

enum class Failure
{
    inputCopyFailed, // the reference picture could not be copied for the artwork
    noPicture,       // no picture of the reply could be read and written
    notStored        // the record could not be written
};

// An image request on its way: the reference picture as it was when the request went
// out, already copied to a file of its own for the artwork to come, so that a picture
// picked meanwhile cannot take its place.
struct PendingImageRequest
{
    StoredImageRequestModel request; // names the copy when ownsInput
    bool ownsInput = false;          // false: the copy could not be made
};

// Copies the request's reference picture for the artwork to come; send what the result's
// request names, so the picture sent and the picture kept are the same file.
PendingImageRequest copyInputForSending(const StoredImageRequestModel &request);
// A request that ends without an artwork gives up its copy.
void discard(const PendingImageRequest &pending);

// Returns once the artwork's record is on the disk (or the store has failed).
Produced<TextToImageUserArtModel, Failure> store(const StoredTextRequestModel &request,
                                                 const TextToImageServiceResponse &response);
Produced<ImageToImageUserArtModel, Failure> store(const PendingImageRequest &pending,
                                                  const ImageToImageServiceResponse &response);

} // namespace GeneratedArtworks
