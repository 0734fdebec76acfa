#pragma once

#include <QImage>
#include <QRect>

class ImageCropViewController;

// Hears that the user confirmed a crop. The crop screen stays until the delegate
// dismisses it; a cancelled crop screen dismisses itself and says nothing.
class ImageCropViewControllerDelegate
{
public:
    virtual ~ImageCropViewControllerDelegate() = default;

    // `picture` is the part of the original inside `cropRect` (in its pixels).
    virtual void didCropToImage(ImageCropViewController &cropViewController, const QImage &picture,
                                const QRect &cropRect) = 0;
};
