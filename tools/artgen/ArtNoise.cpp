/*
 * Seeded gradient noise with a quintic fade. The constructor shuffles 0..255 into a permutation
 * table using a seeded ArtRandom. gradient hashes a lattice corner through that table to pick one
 * of eight directions. at blends the four corners' contributions, and fbm sums octaves of at. The
 * result depends only on the seed.
 */
#include "ArtNoise.h"

#include "ArtColor.h"
#include "ArtRandom.h"

#include <cmath>
#include <numeric>

namespace artgen {

ArtNoise::ArtNoise(std::uint64_t seed)
{
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    ArtRandom random(seed ^ 0x5DEECE66DULL);
    // A Fisher–Yates shuffle from the top: each position i swaps with a random index in 0..i, so
    // any permutation can arise.
    for (int i = 255; i > 0; --i) {
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.below(i + 1))]);
    }
    // The permutation is stored twice, so gradient can add (iy & 255) to an entry of up to 255 and
    // index up to 510 without wrapping.
    for (std::size_t i = 0; i < m_permutation.size(); ++i) {
        m_permutation[i] = order[i & 255];
    }
}

float ArtNoise::gradient(int ix, int iy, float dx, float dy) const
{
    // Coordinates wrap every 256 cells, so the noise repeats with that period on both axes.
    const int hash = m_permutation[static_cast<std::size_t>(
        m_permutation[static_cast<std::size_t>(ix & 255)] + (iy & 255))];
    // Eight directions, enough for smooth-looking fields.
    switch (hash & 7) {
    case 0:
        return dx + dy;
    case 1:
        return dx - dy;
    case 2:
        return -dx + dy;
    case 3:
        return -dx - dy;
    case 4:
        // The axis directions are scaled by about √2, matching the length of the diagonal ones
        // such as (1, 1).
        return 1.4142f * dx;
    case 5:
        return -1.4142f * dx;
    case 6:
        return 1.4142f * dy;
    default:
        return -1.4142f * dy;
    }
}

float ArtNoise::at(float x, float y) const
{
    // fastFloor is used rather than truncation, so negative coordinates take the cell below: x =
    // -0.3 gives cell -1 with dx 0.7.
    const float fx = fastFloor(x);
    const float fy = fastFloor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    // The fade is 6t⁵ − 15t⁴ + 10t³. Its slope and curvature are zero at 0 and 1, which hides the
    // cell edges; fade(0.5) is 0.5.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); };
    const float u = fade(dx);
    const float v = fade(dy);
    const float n00 = gradient(ix, iy, dx, dy);
    const float n10 = gradient(ix + 1, iy, dx - 1.0f, dy);
    const float n01 = gradient(ix, iy + 1, dx, dy - 1.0f);
    const float n11 = gradient(ix + 1, iy + 1, dx - 1.0f, dy - 1.0f);
    const float top = n00 + (n10 - n00) * u;
    const float bottom = n01 + (n11 - n01) * u;
    return (top + (bottom - top) * v) * 0.9f;
}

float ArtNoise::fbm(float x, float y, int octaves) const
{
    float sum = 0.0f;
    float amplitude = 0.5f;
    float total = 0.0f;
    // Dividing by the summed weights keeps the sum in the range of a single at(). With 3 octaves
    // the weights are 0.5 + 0.25 + 0.125 = 0.875.
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * at(x, y);
        total += amplitude;
        // A small rotation between octaves hides the lattice.
        const float nx = 1.6f * x + 1.2f * y + 17.0f;
        const float ny = -1.2f * x + 1.6f * y + 31.0f;
        x = nx;
        y = ny;
        amplitude *= 0.5f;
    }
    return sum / total;
}

} // namespace artgen
