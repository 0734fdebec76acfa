/*
 * Turns a recipe into a picture. After validation, the prompt, seed and style are hashed into one
 * seed for an ArtRandom, which first seeds the noise and then serves every random draw of the
 * style's painter. The palette is the style's own, turned by an angle that depends only on the
 * prompt hash. The painter fills the canvas through a PaintContext, and the init picture is
 * blended over the result. Every step is seeded and runs in a fixed order, which is why equal
 * recipes give equal pixels.
 */
#include "ArtGenerator.h"

#include "ArtCanvas.h"
#include "ArtNoise.h"
#include "ArtPalette.h"
#include "ArtRandom.h"
#include "StyleCatalog.h"

namespace artgen {
namespace {

std::uint64_t fnv1a(const QByteArray &bytes, std::uint64_t hash = 0xCBF29CE484222325ULL)
{
    // This is 64-bit FNV-1a: each byte is XORed in and the hash is then multiplied by the prime.
    // The cast to unsigned char keeps bytes above 127 from being sign-extended.
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

} // namespace

QImage ArtGenerator::render(const ArtRecipe &recipe)
{
    if (!isValid(recipe)) {
        // An invalid recipe yields a null QImage.
        return {};
    }
    // isValid has already checked that the style exists, so the pointer is not null.
    const StyleEntry &style = *findStyle(recipe.style);
    const std::uint64_t promptHash = fnv1a(recipe.prompt.toUtf8());
    // The seed is multiplied before it is mixed in, so neighbouring seeds differ in many bits. The
    // style name is hashed on top, so the same prompt and seed give different pictures in
    // different styles.
    const std::uint64_t pictureSeed =
        fnv1a(recipe.style.toUtf8(), promptHash ^ (recipe.seed * 0x9E3779B97F4A7C15ULL));

    ArtRandom random(pictureSeed);
    const ArtNoise noise(random.next());
    // The prompt alone turns the palette, so one prompt keeps its colours across seeds.
    const float turn = (static_cast<float>(promptHash % 10007) / 10007.0f - 0.5f) * style.hueRange;
    const ArtPalette palette = ArtPalette(style.palette).rotated(turn);

    ArtCanvas canvas(recipe.width, recipe.height);
    PaintContext context{canvas, random, noise, palette};
    style.paint(context);
    // blend returns at once for a null picture or a strength of 0.
    canvas.blend(recipe.initImage, static_cast<float>(recipe.initStrength));
    return canvas.image();
}

QStringList ArtGenerator::styleIdentifiers()
{
    QStringList identifiers;
    for (const StyleEntry &entry : styleCatalog()) {
        identifiers << QString::fromLatin1(entry.identifier);
    }
    return identifiers;
}

bool ArtGenerator::isKnownStyle(const QString &identifier)
{
    return findStyle(identifier) != nullptr;
}

bool ArtGenerator::isValid(const ArtRecipe &recipe)
{
    return recipe.width > 0 && recipe.height > 0 && recipe.width <= maximumSide &&
           recipe.height <= maximumSide && recipe.initStrength >= 0.0 && recipe.initStrength <= 1.0 &&
           isKnownStyle(recipe.style);
}

} // namespace artgen
