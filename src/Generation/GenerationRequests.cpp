/*
 * Builds the stored text and image request records from a prompt, a style and a size, with one
 * template filling the fields both kinds share.
 */
#include "GenerationRequests.h"

#include <cmath>

namespace {

// Works for any request type with textPrompts, height, width, samples and stylePreset fields.
template <typename Request>
Request requestFor(const QString &prompt, const Style &style, Size size)
{
    Request request;
    request.textPrompts = {Prompt{prompt, 1.0}};
    request.height = size.height();
    request.width = size.width();
    request.samples = 1;
    request.stylePreset = style.identifier();
    return request;
}

} // namespace

StoredTextRequestModel GenerationRequests::text(const QString &prompt, const Style &style, Size size)
{
    return requestFor<StoredTextRequestModel>(prompt, style, size);
}

StoredImageRequestModel GenerationRequests::image(const QString &prompt, const Style &style, Size size,
                                                  float imageStrength)
{
    auto request = requestFor<StoredImageRequestModel>(prompt, style, size);
    request.imageName = StoredImageRequestModel::temporaryImageName;
    // Rounds to two decimals: 0.347f becomes round(34.7) / 100 = 0.35.
    request.imageStrength = std::round(double(imageStrength) * 100.0) / 100.0;
    return request;
}
