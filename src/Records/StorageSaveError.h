#pragma once

// Why a storage step failed; no further detail is kept.
enum class StorageSaveError
{
    savingError,   // the documents folder could not be had, or a file could not be written or copied
    invalidBase64, // a picture's base64 text did not decode
    notAPicture,   // the bytes are no raster picture the app reads, or one far larger than it asks for
};
