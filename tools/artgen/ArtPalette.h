#pragma once

#include "ArtColor.h"

#include <array>

namespace artgen {

// Five colour stops that a style paints with, from its darkest role to its lightest accent.
class ArtPalette
{
public:
    explicit ArtPalette(const std::array<unsigned, 5> &hexStops);

    ArtColor operator[](int index) const { return m_stops[static_cast<std::size_t>(index)]; }
    // A smooth walk through the stops: 0 is the first, 1 the last.
    ArtColor at(float t) const;
    // The same palette turned around the colour wheel, so that prompts vary a style's colours.
    ArtPalette rotated(float degrees) const;

private:
    ArtPalette() = default;

    std::array<ArtColor, 5> m_stops{};
};

} // namespace artgen
