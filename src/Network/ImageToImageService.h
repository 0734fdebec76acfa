/*
 * Declares the image-to-image service, which sends its requests through the shared backend steps
 * without telling analytics.
 */
#pragma once

#include "APIErrorModel.h"
#include "ImageToImageServiceProtocol.h"

// Posts image-to-image requests to "/app/image-to-image". Keeps no state.
class ImageToImageService : public ImageToImageServiceProtocol
{
public:
    static inline const QString path = QStringLiteral("/app/image-to-image");

    void generate(const ImageToImageRequest &request, const QObject *context, Ready ready,
                  Completion completion) override;
    // Gives the same text as BackendRequest::errorMessage.
    static QString errorMessage(const std::optional<APIErrorModel> &model);
};
