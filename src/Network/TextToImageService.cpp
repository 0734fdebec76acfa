#include "TextToImageService.h"

#include "BackendRequest.h"

void TextToImageService::generate(const TextToImageRequest &request, const QObject *context, Ready ready,
                                  Completion completion)
{
    // This service tells analytics the device identifier when it copies it to the keychain.
    BackendRequest::send<TextToImageRequest, TextToImageServiceResponse>(
        path, request, true, context, std::move(ready), std::move(completion));
}

QString TextToImageService::errorMessage(const std::optional<APIErrorModel> &model)
{
    return BackendRequest::errorMessage(model);
}
