#pragma once

#include <QString>
#include <array>
#include <span>

namespace artgen {

class ArtCanvas;
class ArtNoise;
class ArtPalette;
class ArtRandom;

// What a style painter works with; all of it is seeded from the recipe.
struct PaintContext
{
    ArtCanvas &canvas;
    ArtRandom &random;
    const ArtNoise &noise;
    const ArtPalette &palette;
};

using StylePainter = void (*)(PaintContext &);

// One style the generator can paint: its identifier, its colours and its painter.
struct StyleEntry
{
    const char *identifier; // "" for no style
    std::array<unsigned, 5> palette;
    float hueRange; // how far (in degrees) a prompt may turn the palette
    StylePainter paint;
};

// The styles, no style first. A style is recognisable by its palette and its texture.
std::span<const StyleEntry> styleCatalog();
// The entry for an identifier, or nullptr when no style has it.
const StyleEntry *findStyle(const QString &identifier);

} // namespace artgen
