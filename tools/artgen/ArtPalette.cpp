/*
 * Builds a palette from five hex stops and samples it by mixing neighbouring stops linearly.
 * Rotation turns every stop around the HSV hue circle through QColor.
 */
#include "ArtPalette.h"

#include <QColor>
#include <cmath>

namespace artgen {

ArtPalette::ArtPalette(const std::array<unsigned, 5> &hexStops)
{
    for (std::size_t i = 0; i < hexStops.size(); ++i) {
        m_stops[i] = ArtColor::fromHex(hexStops[i]);
    }
}

ArtColor ArtPalette::at(float t) const
{
    // t is clamped first. With five stops, t = 0.6 scales to 2.4 and mixes stops 2 and 3 at 0.4.
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(m_stops.size() - 1);
    // Capping at the second-last index makes t = 1 (scaled 4) read stop 3 mixed fully into stop 4
    // instead of indexing past the end.
    const auto index = std::min(static_cast<std::size_t>(scaled), m_stops.size() - 2);
    return mix(m_stops[index], m_stops[index + 1], scaled - static_cast<float>(index));
}

ArtPalette ArtPalette::rotated(float degrees) const
{
    ArtPalette result;
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
        QColor color = QColor::fromRgb(m_stops[i].toRgb());
        float hue = color.hsvHueF();
        // QColor reports a hue of -1 for greys, so those stops keep their colour.
        if (hue >= 0.0f) {
            // fract wraps the hue into 0..1, so a turn past red comes round again.
            hue = fract(hue + degrees / 360.0f);
            color.setHsvF(hue, color.hsvSaturationF(), color.valueF());
        }
        result.m_stops[i] = ArtColor::fromRgb(color.rgb());
    }
    return result;
}

} // namespace artgen
