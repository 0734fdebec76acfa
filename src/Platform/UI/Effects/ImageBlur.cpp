#include "ImageBlur.h"

#include <QtMath>
#include <algorithm>
#include <vector>

namespace {

// The shrunk picture keeps about this many pixels per radius: enough for a smooth
// result once grown back, few enough to stay cheap for a whole screen.
constexpr qreal pixelsPerRadius = 5.0;
// Three box passes are within a few per cent of a Gaussian.
constexpr int boxPasses = 3;

// One box pass along a line of `count` pixels, from `in` to `out` whose pixels lie
// `outStride` apart; each channel becomes the mean of the 2 * radius + 1 pixels around it.
void boxLine(const QRgb *in, QRgb *out, int count, qsizetype outStride, int radius)
{
    const int window = 2 * radius + 1;
    const auto at = [&](int index) { return in[std::clamp(index, 0, count - 1)]; };
    int sums[4] = {0, 0, 0, 0};
    for (int index = -radius; index <= radius; ++index) {
        const QRgb pixel = at(index);
        sums[0] += qAlpha(pixel);
        sums[1] += qRed(pixel);
        sums[2] += qGreen(pixel);
        sums[3] += qBlue(pixel);
    }
    for (int index = 0; index < count; ++index) {
        out[qsizetype(index) * outStride] =
            qRgba(sums[1] / window, sums[2] / window, sums[3] / window, sums[0] / window);
        const QRgb entering = at(index + radius + 1);
        const QRgb leaving = at(index - radius);
        sums[0] += qAlpha(entering) - qAlpha(leaving);
        sums[1] += qRed(entering) - qRed(leaving);
        sums[2] += qGreen(entering) - qGreen(leaving);
        sums[3] += qBlue(entering) - qBlue(leaving);
    }
}

void boxBlur(QImage &image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowPixels = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> line(size_t(std::max(width, height)));
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    for (int pass = 0; pass < boxPasses; ++pass) {
        for (int y = 0; y < height; ++y) {
            QRgb *row = pixels + y * rowPixels;
            std::copy(row, row + width, line.begin());
            boxLine(line.data(), row, width, 1, radius);
        }
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                line[size_t(y)] = pixels[y * rowPixels + x];
            }
            boxLine(line.data(), pixels + x, height, rowPixels, radius);
        }
    }
}

} // namespace

QImage ImageBlur::blurred(const QImage &source, qreal radius)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || radius <= 0.0) {
        return image;
    }
    const qreal shrink = std::max<qreal>(1.0, radius / pixelsPerRadius);
    const QSize small(std::max(1, qRound(image.width() / shrink)),
                      std::max(1, qRound(image.height() / shrink)));
    QImage reduced = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Three passes of box radius r give a Gaussian of about sigma = r; the blur
    // radius is taken as two sigmas.
    const int boxRadius = std::max(1, qRound(radius / shrink / 2.0));
    boxBlur(reduced, boxRadius);
    return reduced.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
