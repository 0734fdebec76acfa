#pragma once

#include "ArtColor.h"

#include <QImage>

namespace artgen {

class ArtRandom;

// The picture being painted, with the finishing effects that several styles share.
class ArtCanvas
{
public:
    ArtCanvas(int width, int height);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // One unit of the painters' coordinates: the shorter side, so shapes keep their
    // proportions on every canvas size.
    float unit() const { return static_cast<float>(std::min(width(), height())); }

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

    ArtColor pixel(int x, int y) const { return ArtColor::fromRgb(line(y)[x]); }
    void setPixel(int x, int y, ArtColor color) { line(y)[x] = color.toRgb(); }

    // Calls paint(x, y) for every pixel and stores the colour it returns.
    template <typename Paint>
    void fill(Paint &&paint)
    {
        for (int y = 0; y < height(); ++y) {
            QRgb *row = line(y);
            for (int x = 0; x < width(); ++x) {
                row[x] = paint(x, y).toRgb();
            }
        }
    }

    // Calls shade(x, y, current) for every pixel and stores the colour it returns.
    template <typename Shade>
    void shade(Shade &&shadeFunction)
    {
        for (int y = 0; y < height(); ++y) {
            QRgb *row = line(y);
            for (int x = 0; x < width(); ++x) {
                row[x] = shadeFunction(x, y, ArtColor::fromRgb(row[x])).toRgb();
            }
        }
    }

    void addGrain(ArtRandom &random, float amount);
    void vignette(float strength);
    void letterbox(float fraction);
    // contrast > 1 steepens the midtones, saturation > 1 strengthens colour, lift raises the blacks.
    void grade(float contrast, float saturation, float lift);
    // Keeps `strength` of `picture` (scaled to the canvas) over what is painted.
    void blend(const QImage &picture, float strength);

private:
    QRgb *line(int y) { return reinterpret_cast<QRgb *>(m_image.scanLine(y)); }
    const QRgb *line(int y) const { return reinterpret_cast<const QRgb *>(m_image.constScanLine(y)); }

    QImage m_image;
};

} // namespace artgen
