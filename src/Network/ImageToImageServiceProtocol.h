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

    virtual ~ImageToImageServiceProtocol() = default;
    // Returns at once; completion runs once, later, on the GUI thread, unless context
    // was given and is gone by then.
    virtual void generate(const ImageToImageRequest &request, const QObject *context,
                          Completion completion) = 0;
};
