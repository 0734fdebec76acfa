#pragma once

// Why a storage step failed; no further detail is kept.
enum class StorageSaveError
{
    savingError,   // the documents folder could not be had, or a file could not be written or copied
    invalidBase64, // a picture's base64 text did not decode
    notAPicture,   // the bytes do not decode to a raster picture the app reads
};
