#pragma once

#include <QString>
#include <functional>
#include <optional>

// Receives the end of a photo-library save and hands it to its block, with the error
// when the save failed, so that a failure is never shown as a success.
class ImageSaver
{
public:
    std::function<void(const std::optional<QString> &error)> saveCompletedBlock;

    void saveCompleted(const std::optional<QString> &error) const
    {
        if (saveCompletedBlock) {
            saveCompletedBlock(error);
        }
    }
};
