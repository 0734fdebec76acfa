#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <QObject>
#include <functional>
#include <optional>

// The user's photo library, into which the app saves copies of pictures.
class PhotoLibrary
{
public:
    // Why a picture was not saved; the caller words it for the user.
    enum class SaveError
    {
        noPicture,
        writeFailed
    };
    // nullopt when the picture is saved.
    using Completion = std::function<void(std::optional<SaveError> error)>;

    virtual ~PhotoLibrary() = default;
    // Saves a copy of the picture on a worker thread; completion runs on the GUI
    // thread, unless `context` is gone by then.
    virtual void saveImage(const QImage &image, QObject *context, Completion completion) = 0;

    static PhotoLibrary &shared();
    static void setShared(std::unique_ptr<PhotoLibrary> library);
};
