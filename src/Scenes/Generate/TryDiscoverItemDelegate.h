#pragma once

#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/TextToImageUserArtModel.h"

// Takes over an example from the discover page to try it on the generate screen.
class TryDiscoverItemDelegate
{
public:
    virtual ~TryDiscoverItemDelegate() = default;
    virtual void tryDiscoverItem(const TextToImageUserArtModel &artwork) = 0;
    virtual void tryDiscoverItem(const ImageToImageUserArtModel &artwork) = 0;
};
