#pragma once

#include "Records/Size.h"
#include "Records/StoredImageRequestModel.h"
#include "Records/StoredTextRequestModel.h"
#include "Records/Style.h"

// The requests a press of the generate button makes, before they go on the road.
namespace GenerationRequests {

// One prompt (trimmed by the caller) of weight 1.0, one sample, the canvas size's pixels
// and the style's identifier (none for no style).
StoredTextRequestModel text(const QString &prompt, const Style &style, Size size);
// The same with the picked reference picture (the file the photo picker writes) and its
// strength to two decimals, so the float 0.35 is stored as 0.35, not 0.3499999940395355.
StoredImageRequestModel image(const QString &prompt, const Style &style, Size size, float imageStrength);

} // namespace GenerationRequests
