#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>

// Fits a picture to a canvas: a centred cut to the canvas's aspect, then a scale to
// exactly the canvas size. The cut shortens the axis that is too long and keeps the
// whole other axis, so a picture is never stretched. Or bounds a picture's size.
class ImageFitting
{
public:
    // The cut, in the bitmap's pixels as stored (orientation and scale are not applied),
    // widened to whole pixels.
    static QRect cropRect(const QSize &bitmap, const QSizeF &target);
    // The picture cut and scaled to exactly target (rounded to whole pixels). A null
    // picture or an empty target gives the picture unchanged.
    static QImage croppedAndResized(const QImage &image, const QSizeF &target);
    // The picture scaled down, keeping its aspect, so that its longer side is at most
    // `longSide` pixels (rounded); a picture within that is given back unchanged.
    static QImage scaledDownToLongSide(const QImage &image, int longSide);
};
