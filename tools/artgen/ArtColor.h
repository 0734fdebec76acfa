#pragma once

#include <QRgb>
#include <algorithm>
#include <cmath>

namespace artgen {

// A linear colour with channels in 0..1, for the arithmetic of the painters.
struct ArtColor
{
    float r = 0;
    float g = 0;
    float b = 0;

    static constexpr ArtColor fromHex(unsigned hex)
    {
        return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f};
    }
    static ArtColor fromRgb(QRgb rgb)
    {
        return {qRed(rgb) / 255.0f, qGreen(rgb) / 255.0f, qBlue(rgb) / 255.0f};
    }

    QRgb toRgb() const
    {
        const auto channel = [](float v) {
            return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return qRgb(channel(r), channel(g), channel(b));
    }

    float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

    friend ArtColor operator+(ArtColor a, ArtColor b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend ArtColor operator-(ArtColor a, ArtColor b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
    friend ArtColor operator*(ArtColor a, float k) { return {a.r * k, a.g * k, a.b * k}; }
    friend ArtColor operator*(ArtColor a, ArtColor b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
};

inline ArtColor mix(ArtColor a, ArtColor b, float t)
{
    return a + (b - a) * t;
}

inline float smoothstep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// floor for the painters' loops: the library call costs more than the rest of a pixel.
inline float fastFloor(float x)
{
    const auto truncated = static_cast<float>(static_cast<long long>(x));
    return truncated > x ? truncated - 1.0f : truncated;
}

inline float fract(float x)
{
    return x - fastFloor(x);
}

// A wave like |sin(x)|, made of parabola arches: 0 at multiples of pi, 1 between them.
inline float arches(float x)
{
    const float t = fract(x * 0.318309886f);
    return 4.0f * t * (1.0f - t);
}

} // namespace artgen
