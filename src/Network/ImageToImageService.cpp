#include "ImageToImageService.h"

#include "BackendRequest.h"

void ImageToImageService::generate(const ImageToImageRequest &request, const QObject *context, Ready ready,
                                   Completion completion)
{
    // Unlike the text-to-image service, this one does not tell analytics the device identifier.
    BackendRequest::send<ImageToImageRequest, ImageToImageServiceResponse>(
        path, request, false, context, std::move(ready), std::move(completion));
}

QString ImageToImageService::errorMessage(const std::optional<APIErrorModel> &model)
{
    return BackendRequest::errorMessage(model);
}
