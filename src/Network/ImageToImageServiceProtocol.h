#pragma once

#include "Records/ImageToImageRequest.h"
#include "Records/ImageToImageServiceResponse.h"
#include "Result.h"

#include <QObject>
#include <functional>

// Sends an image-to-image request to the backend.
class ImageToImageServiceProtocol
{
public:
    using Completion = std::function<void(const Result<ImageToImageServiceResponse> &)>;
    // Told once the request is made, just before it goes out.
    using Ready = std::function<void()>;

    virtual ~ImageToImageServiceProtocol() = default;
    // Returns at once. ready runs first, then completion once, later; both on the GUI
    // thread, and neither when context was given and is gone by then.
    virtual void generate(const ImageToImageRequest &request, const QObject *context, Ready ready,
                          Completion completion) = 0;
};
