#pragma once

#include "ArtRecipe.h"

#include <QStringList>

namespace artgen {

// Deterministic procedural pictures: the local backend's "model", and the painter of
// the app's bundled art. The same recipe always gives the same pixels.
class ArtGenerator
{
public:
    // The largest side a picture may have; larger recipes are refused by isValid().
    static constexpr int maximumSide = 4096;

    static QImage render(const ArtRecipe &recipe);

    // Every style identifier the generator paints, the empty one (no style) first.
    static QStringList styleIdentifiers();
    static bool isKnownStyle(const QString &identifier);
    static bool isValid(const ArtRecipe &recipe);
};

} // namespace artgen
