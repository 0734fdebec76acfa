#pragma once

#include "Platform/Services/PhotoLibrary.h"

#include <functional>
#include <optional>

// Receives the end of a photo-library save and hands it to its block, with the error
// when the save failed, so that a failure is never shown as a success.
class ImageSaver
{
public:
    std::function<void(std::optional<PhotoLibrary::SaveError> error)> saveCompletedBlock;

    void saveCompleted(std::optional<PhotoLibrary::SaveError> error) const
    {
        if (saveCompletedBlock) {
            saveCompletedBlock(error);
        }
    }
};
