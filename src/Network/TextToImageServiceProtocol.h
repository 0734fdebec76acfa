#pragma once

#include "Records/TextToImageRequest.h"
#include "Records/TextToImageServiceResponse.h"
#include "Result.h"

#include <QObject>
#include <functional>

// Sends a text-to-image request to the backend.
class TextToImageServiceProtocol
{
public:
    using Completion = std::function<void(const Result<TextToImageServiceResponse> &)>;

    virtual ~TextToImageServiceProtocol() = default;
    // Returns at once; completion runs once, later, on the GUI thread, unless context
    // was given and is gone by then.
    virtual void generate(const TextToImageRequest &request, const QObject *context,
                          Completion completion) = 0;
};
