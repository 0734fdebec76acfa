#include "TextToImageService.h"

#include "BackendRequest.h"

void TextToImageService::generate(const TextToImageRequest &request, const QObject *context,
                                  Completion completion)
{
    // This service tells analytics the device identifier when it first copies it to the keychain.
    BackendRequest::send<TextToImageRequest, TextToImageServiceResponse>(path, request, true, context,
                                                                         std::move(completion));
}

QString TextToImageService::errorMessage(const std::optional<APIErrorModel> &model)
{
    return BackendRequest::errorMessage(model);
}
