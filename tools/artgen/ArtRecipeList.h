#pragma once

#include "ArtRecipe.h"

#include <QList>
#include <QString>
#include <optional>

namespace artgen {

// A list of pictures to render, read from a JSON file:
// [{"file": "cinematic.png", "prompt": "...", "seed": 7, "style": "cinematic",
//   "width": 256, "height": 336, "init": "photo.jpg", "strength": 0.4}, ...]
// "seed", "style", "init" and "strength" may be left out; "init" is relative to the list's folder.
class ArtRecipeList
{
public:
    struct Entry
    {
        QString file;
        ArtRecipe recipe;
    };

    static std::optional<QList<Entry>> read(const QString &path, QString *error);
};

} // namespace artgen
