/*
 * Implements the canvas's finishing passes: film grain, a vignette, letterbox bars, a colour grade
 * and blending in an init picture. Grain, vignette and grade go through shade(), which reads each
 * pixel as an ArtColor, transforms it and writes it back, clamped by toRgb. Letterbox and blend
 * work on the scan lines directly. Passes therefore stack in the order a painter calls them, each
 * seeing the result of the one before.
 */
#include "ArtCanvas.h"

#include "ArtRandom.h"

#include <cmath>

namespace artgen {

ArtCanvas::ArtCanvas(int width, int height)
    : m_image(width, height, QImage::Format_RGB32)
{
    // Pixels that a painter never writes stay black.
    m_image.fill(Qt::black);
}

void ArtCanvas::addGrain(ArtRandom &random, float amount)
{
    shade([&](int, int, ArtColor c) {
        // The same offset goes to all three channels, so grain changes brightness without tinting.
        // With amount 0.03 each offset lies in [-0.015, 0.015), and one draw is taken per pixel in
        // row order.
        const float n = (random.uniform() - 0.5f) * amount;
        return c + ArtColor{n, n, n};
    });
}

void ArtCanvas::vignette(float strength)
{
    const float cx = width() * 0.5f;
    const float cy = height() * 0.5f;
    // This is the distance from the centre to a corner, so d reaches 1 exactly at the corners.
    // Darkening starts at 0.45 of that distance, and with strength 0.25 a corner keeps 75% of its
    // brightness.
    const float radius = std::hypot(cx, cy);
    shade([&](int x, int y, ArtColor c) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
        return c * (1.0f - strength * smoothstep(0.45f, 1.0f, d));
    });
}

void ArtCanvas::letterbox(float fraction)
{
    // The bar height truncates: fraction 0.11 on a 336-pixel canvas gives bars of 36 rows at the
    // top and at the bottom.
    const int bar = static_cast<int>(height() * fraction);
    for (int y = 0; y < height(); ++y) {
        if (y < bar || y >= height() - bar) {
            std::fill_n(line(y), width(), qRgb(0, 0, 0));
        }
    }
}

void ArtCanvas::grade(float contrast, float saturation, float lift)
{
    shade([&](int, int, ArtColor c) {
        // Contrast pivots on mid-grey: with contrast 1.35, 0.8 becomes 0.905 while 0.5 stays 0.5.
        const auto curve = [&](float v) { return (v - 0.5f) * contrast + 0.5f; };
        ArtColor graded{curve(c.r), curve(c.g), curve(c.b)};
        const float grey = graded.luminance();
        // A saturation above 1 pushes the colour away from its grey; out-of-range results are
        // clamped later by toRgb.
        graded = mix(ArtColor{grey, grey, grey}, graded, saturation);
        // Lift maps black to lift and keeps white at 1.
        return graded * (1.0f - lift) + ArtColor{lift, lift, lift};
    });
}

void ArtCanvas::blend(const QImage &picture, float strength)
{
    if (picture.isNull() || strength <= 0.0f) {
        return;
    }
    // The picture is converted to RGB32 so its scan lines read as QRgb like the canvas's own.
    // Aspect ratio is ignored, so the picture covers the whole canvas.
    const QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                              .scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Strength is capped at 1; 0.4 keeps 40% of the picture and 60% of the painting.
    const float kept = std::min(strength, 1.0f);
    for (int y = 0; y < height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
        QRgb *row = line(y);
        for (int x = 0; x < width(); ++x) {
            row[x] = mix(ArtColor::fromRgb(row[x]), ArtColor::fromRgb(source[x]), kept).toRgb();
        }
    }
}

} // namespace artgen
