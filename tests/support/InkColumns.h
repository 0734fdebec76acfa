#pragma once

#include <QImage>
#include <algorithm>
#include <utility>

// The leftmost and rightmost columns of what was drawn over a transparent picture: the
// columns with a pixel more opaque than `alphaAbove`. (width, -1) when nothing was drawn.
inline std::pair<int, int> inkColumns(const QImage &picture, int alphaAbove = 0)
{
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > alphaAbove) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}
