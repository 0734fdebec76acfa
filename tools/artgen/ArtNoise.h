#pragma once

#include <array>
#include <cstdint>

namespace artgen {

// Seeded two-dimensional gradient noise with fractal sums. Values lie roughly in -1..1.
class ArtNoise
{
public:
    explicit ArtNoise(std::uint64_t seed);

    float at(float x, float y) const;
    // Fractal Brownian motion: octaves of noise, each at twice the frequency and half the weight.
    float fbm(float x, float y, int octaves) const;

private:
    float gradient(int ix, int iy, float dx, float dy) const;

    std::array<std::uint8_t, 512> m_permutation{};
};

} // namespace artgen
