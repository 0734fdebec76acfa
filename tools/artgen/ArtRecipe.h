#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace artgen {

// Everything that decides a picture: the same recipe always gives the same pixels.
struct ArtRecipe
{
    QString prompt;
    std::uint64_t seed = 0;
    QString style; // a style identifier such as "cinematic"; empty for none
    int width = 512;
    int height = 512;
    QImage initImage;          // optional picture to blend in; null when there is none
    double initStrength = 0.0; // 0..1: the share of the init picture kept in the result
};

} // namespace artgen
