/*
 * Computes a centred cut to a target's aspect and applies it with a smooth scale, or shrinks a
 * picture to bound its longer side.
 */
#include "ImageFitting.h"

#include <cmath>

QRect ImageFitting::cropRect(const QSize &bitmap, const QSizeF &target)
{
    const double w = bitmap.width();
    const double h = bitmap.height();
    const double ratio = target.width() / target.height();
    // Cut the axis that is longer than the canvas's aspect allows; keep the other whole.
    const bool tooWide = w / h > ratio;
    const double cutWidth = tooWide ? h * ratio : w;
    const double cutHeight = tooWide ? h : w / ratio;
    const double x = (w - cutWidth) / 2.0;
    const double y = (h - cutHeight) / 2.0;
    // The smallest whole-pixel rectangle that holds the cut, inside the bitmap.
    const int left = static_cast<int>(std::floor(x + 1e-9));
    const int top = static_cast<int>(std::floor(y + 1e-9));
    const int right = static_cast<int>(std::ceil(x + cutWidth - 1e-9));
    const int bottom = static_cast<int>(std::ceil(y + cutHeight - 1e-9));
    // QRect's two-point form is inclusive, hence the minus one; intersecting keeps the result
    // inside the bitmap.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), bitmap));
}

QImage ImageFitting::croppedAndResized(const QImage &image, const QSizeF &target)
{
    const QSize size(qRound(target.width()), qRound(target.height()));
    if (image.isNull() || size.isEmpty()) {
        return image;
    }
    const QRect cut = cropRect(image.size(), target);
    if (cut.isEmpty()) {
        return image;
    }
    return image.copy(cut).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageFitting::scaledDownToLongSide(const QImage &image, int longSide)
{
    if (std::max(image.width(), image.height()) <= longSide || longSide <= 0) {
        return image;
    }
    // Scaling into a longSide square with KeepAspectRatio makes the longer side exactly longSide.
    return image.scaled(QSize(longSide, longSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
