#pragma once

#include <algorithm>
#include <vector>

namespace artgen {

// A smooth value over the canvas, sampled on a coarse grid and read back with
// bilinear interpolation: the noise fields are far smoother than a pixel, so this
// paints large canvases several times faster with no visible difference.
class ArtField
{
public:
    // sample(x, y) is called at every step-th pixel (and at the far edges).
    template <typename Sample>
    ArtField(int width, int height, Sample &&sample)
        : m_width(width)
        , m_height(height)
        , m_step(std::max(1, std::min(width, height) / 256))
        , m_columns((width - 1) / m_step + 2)
        , m_rows((height - 1) / m_step + 2)
        , m_values(static_cast<std::size_t>(m_columns * m_rows))
    {
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                m_values[static_cast<std::size_t>(row * m_columns + column)] =
                    sample(static_cast<float>(column * m_step), static_cast<float>(row * m_step));
            }
        }
    }

    // The value at a pixel; positions off the canvas read the nearest edge.
    float at(int x, int y) const
    {
        x = std::clamp(x, 0, m_width - 1);
        y = std::clamp(y, 0, m_height - 1);
        const int column = x / m_step;
        const int row = y / m_step;
        const float fx = static_cast<float>(x - column * m_step) / m_step;
        const float fy = static_cast<float>(y - row * m_step) / m_step;
        const float *top = &m_values[static_cast<std::size_t>(row * m_columns + column)];
        const float *bottom = top + m_columns;
        const float upper = top[0] + (top[1] - top[0]) * fx;
        const float lower = bottom[0] + (bottom[1] - bottom[0]) * fx;
        return upper + (lower - upper) * fy;
    }

private:
    int m_width;
    int m_height;
    int m_step;
    int m_columns;
    int m_rows;
    std::vector<float> m_values;
};

} // namespace artgen
