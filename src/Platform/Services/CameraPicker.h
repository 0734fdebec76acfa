#pragma once

#include "CameraCaptureViewController.h"
#include "Platform/Foundation/SharedInstance.h"

#include <QImage>
#include <functional>
#include <optional>

class ViewController;

// The system's camera picker: the user takes one picture, or cancels.
class CameraPicker
{
public:
    using Texts = CameraCaptureViewController::Texts;
    // nullopt when the user cancels.
    using Completion = std::function<void(std::optional<QImage> picture)>;

    virtual ~CameraPicker() = default;
    // Shows the camera over `presenter`; completion runs at most once, on the GUI
    // thread, after the camera is gone, and not at all when the presenter goes first.
    virtual void present(ViewController &presenter, const Texts &texts, Completion completion) = 0;

    static CameraPicker &shared();
    static void setShared(std::unique_ptr<CameraPicker> picker);
};
