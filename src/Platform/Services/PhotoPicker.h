#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <functional>
#include <optional>

class ViewController;

// The system's photo picker: the user picks one picture, which comes back upright.
class PhotoPicker
{
public:
    // nullopt when the user cancels; a null image when the chosen file is not a picture.
    using Completion = std::function<void(std::optional<QImage> image)>;

    virtual ~PhotoPicker() = default;
    // Shows the picker over `presenter`; completion runs at most once, on the GUI
    // thread, and not at all when the presenter goes away first.
    virtual void present(ViewController &presenter, Completion completion) = 0;

    static PhotoPicker &shared();
    static void setShared(std::unique_ptr<PhotoPicker> picker);
};
