/*
 * Declares the text-to-image service, which sends its requests through the shared backend steps
 * and tells analytics about a copied device identifier.
 */
#pragma once

#include "APIErrorModel.h"
#include "TextToImageServiceProtocol.h"

// Posts text-to-image requests to "/app/text-to-image". Keeps no state.
class TextToImageService : public TextToImageServiceProtocol
{
public:
    static inline const QString path = QStringLiteral("/app/text-to-image");

    void generate(const TextToImageRequest &request, const QObject *context, Ready ready,
                  Completion completion) override;
    // Gives the same text as BackendRequest::errorMessage.
    static QString errorMessage(const std::optional<APIErrorModel> &model);
};
