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
    // Told once the request is made, just before it goes out.
    using Ready = std::function<void()>;

    virtual ~TextToImageServiceProtocol() = default;
    // Returns at once. ready runs first, then completion once, later; both on the GUI
    // thread, and neither when context was given and is gone by then. A request that copies
    // the device identifier into the keychain tells analytics that identifier before ready.
    virtual void generate(const TextToImageRequest &request, const QObject *context, Ready ready,
                          Completion completion) = 0;
};
