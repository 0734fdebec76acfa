/*
 * Holds every painting style. Each painter draws a whole picture onto the context's canvas from
 * its palette, noise and random generator. The constant catalog pairs each style identifier with
 * five palette stops, a hue range and its painter. Several styles share paintLandscape and differ
 * only in the finishing passes they apply afterwards. Painters sample costly noise into ArtFields
 * before the per-pixel pass. Each painter draws its random numbers in a fixed order, so adding,
 * removing or moving a draw changes the picture for every existing recipe of that style. findStyle
 * searches the catalog, where the empty identifier stands for no style.
 */
#include "StyleCatalog.h"

#include "ArtCanvas.h"
#include "ArtField.h"
#include "ArtNoise.h"
#include "ArtPalette.h"
#include "ArtRandom.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr ArtColor white{1, 1, 1};
constexpr ArtColor black{0, 0, 0};

// The distance of a vector from the origin; hypot's care for overflow costs too much per pixel.
inline float length(float dx, float dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

// A smooth falloff like exp(-x): (1 - x/8)^8, zero from x = 8 on. It looks the same
// and costs a few multiplications where a call to exp per pixel was the painters' main cost.
inline float falloff(float x)
{
    // For example, x = 1 gives 0.875⁸ ≈ 0.344 against exp(-1) ≈ 0.368, and x = 4 gives 0.5⁸ ≈
    // 0.004.
    const float t = std::max(0.0f, 1.0f - x * 0.125f);
    const float t2 = t * t;
    const float t4 = t2 * t2;
    return t4 * t4;
}

QColor toQColor(ArtColor c, float alpha = 1.0f)
{
    // The colour passes through toRgb, so its channels are clamped to 0..1 before Qt sees them.
    QColor color = QColor::fromRgb(c.toRgb());
    color.setAlphaF(alpha);
    return color;
}

// A soft disc added onto the canvas (light) or mixed over it (paint).
void addDisc(ArtCanvas &canvas, float cx, float cy, float radius, ArtColor color, float alpha, bool additive)
{
    // The bounding box is clipped to the canvas, so a disc partly off the edge touches only
    // existing pixels, and a disc wholly outside gives an empty loop.
    const int x0 = std::max(0, static_cast<int>(cx - radius - 1));
    const int x1 = std::min(canvas.width() - 1, static_cast<int>(cx + radius + 1));
    const int y0 = std::max(0, static_cast<int>(cy - radius - 1));
    const int y1 = std::min(canvas.height() - 1, static_cast<int>(cy + radius + 1));
    // The soft rim is 15% of the radius but at least one pixel, so tiny discs such as stars still
    // get a soft edge.
    const float edge = std::max(1.0f, radius * 0.15f);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Distances are measured to pixel centres at +0.5.
            const float d = length(x + 0.5f - cx, y + 0.5f - cy);
            const float a = alpha * (1.0f - smoothstep(radius - edge, radius, d));
            if (a <= 0.0f) {
                continue;
            }
            const ArtColor current = canvas.pixel(x, y);
            // Additive discs brighten like light and may push channels past 1 until toRgb clamps
            // them. Otherwise the disc blends toward its colour by alpha.
            canvas.setPixel(x, y, additive ? current + color * a : mix(current, color, a));
        }
    }
}

// Heights (in pixels from the top) of a mountain ridge across the canvas.
std::vector<float> ridgeLine(const PaintContext &c, float base, float amplitude, float frequency,
                             float offset, int octaves)
{
    const float unit = c.canvas.unit();
    std::vector<float> heights(static_cast<std::size_t>(c.canvas.width()));
    for (int x = 0; x < c.canvas.width(); ++x) {
        // x is divided by unit so ridge shapes keep their proportions at any canvas size. The
        // offset also selects the noise row, so each ridge follows a different line of noise.
        const float n = c.noise.fbm(x / unit * frequency + offset, offset * 0.37f, octaves);
        // base and amplitude are fractions of the height. With noise in -1..1, base 0.56 and
        // amplitude 0.22 keep the ridge between 0.34 and 0.78 of the way down.
        heights[static_cast<std::size_t>(x)] = (base + amplitude * n) * c.canvas.height();
    }
    return heights;
}

// Sky, sun and three ridges fading into haze: the scene of the photographic family.
// Palette roles: sky top, horizon, near ground, far mountains, sunlight.
void paintLandscape(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const float height = static_cast<float>(canvas.height());
    // The sun's position and size are drawn first, then the hour, then the ridge offsets.
    // Reordering these draws changes every landscape-based style.
    const float sunX = c.random.range(0.2f, 0.8f) * canvas.width();
    const float sunY = c.random.range(0.22f, 0.42f) * height;
    const float sunRadius = c.random.range(0.035f, 0.08f) * unit;
    // The hour of the day: how warm the horizon glows and how deep the sky above it is.
    const ArtColor horizon = mix(p[1], p[4], c.random.range(0.0f, 0.6f));
    // The sky top ranges from 60% to 110% of the first stop.
    const ArtColor skyTop = p[0] * c.random.range(0.6f, 1.1f);
    // The ridges run from far to near. Each nearer one sits lower, with less amplitude, higher
    // frequency and fewer octaves.
    const std::array<std::vector<float>, 3> ridges{
        ridgeLine(c, 0.56f, 0.22f, 1.3f, c.random.range(0, 50), 6),
        ridgeLine(c, 0.68f, 0.16f, 1.9f, c.random.range(50, 100), 5),
        ridgeLine(c, 0.82f, 0.10f, 2.6f, c.random.range(100, 150), 4),
    };
    // The far ridges mix toward the horizon colour as haze; the nearest one takes the ground stop
    // unchanged.
    const std::array<ArtColor, 3> ridgeColors{mix(p[3], horizon, 0.35f), mix(p[3], p[2], 0.45f), p[2]};
    // Scaling y by 4.0 against x's 1.4 stretches the clouds sideways.
    const ArtField clouds(canvas.width(), canvas.height(),
                          [&](float x, float y) { return c.noise.fbm(x / unit * 1.4f, y / unit * 4.0f, 4); });
    const ArtField rock(canvas.width(), canvas.height(),
                        [&](float x, float y) { return c.noise.at(x / unit * 9.0f, y / unit * 9.0f); });

    canvas.fill([&](int x, int y) {
        const float t = y / height;
        // The sky reaches the horizon colour at 62% of the height.
        ArtColor color = mix(skyTop, horizon, smoothstep(0.0f, 0.62f, t));
        const float d = length(x - sunX, y - sunY) / unit;
        // This is the glow around the sun. falloff(14·d²) reaches zero where d² = 8/14, about 0.76
        // units from the centre.
        color = color + p[4] * (0.6f * falloff(d * d * 14.0f));
        // This draws the sun's disc, with a soft edge of 1.5 pixels measured in pixels rather than
        // units.
        color = mix(color, p[4] + white * 0.15f, 1.0f - smoothstep(sunRadius - 1.5f, sunRadius, d * unit));
        color = mix(color, p[4] * 0.6f + p[1] * 0.5f,
                    0.35f * smoothstep(0.08f, 0.35f, clouds.at(x, y)) * (1.0f - t));
        // The ridges are tested from the nearest (index 2) back. The first one the pixel lies
        // below wins, so a nearer ridge hides the farther ones and the sky.
        for (std::size_t layer = ridges.size(); layer-- > 0;) {
            const float top = ridges[layer][static_cast<std::size_t>(x)];
            if (y >= top) {
                const float texture = 0.92f + 0.16f * rock.at(x, y);
                // Each ridge darkens by up to 35% over a quarter of the canvas height below its
                // crest.
                const float depth = std::clamp((y - top) / (0.25f * height), 0.0f, 1.0f);
                return ridgeColors[layer] * (texture * (1.0f - 0.35f * depth));
            }
        }
        return color;
    });
}

void paintPhotographic(PaintContext &c)
{
    paintLandscape(c);
    // Grain is added before the vignette, so the vignette darkens the grain along with the image.
    c.canvas.addGrain(c.random, 0.03f);
    c.canvas.vignette(0.25f);
}

void paintEnhance(PaintContext &c)
{
    paintLandscape(c);
    // Contrast is raised by 35% and saturation by 40%, with no lift.
    c.canvas.grade(1.35f, 1.4f, 0.0f);
    c.canvas.vignette(0.15f);
}

void paintCinematic(PaintContext &c)
{
    paintLandscape(c);
    const float unit = c.canvas.unit();
    // Sixteen additive light discs are placed in the upper 70% of the canvas; every third takes
    // the horizon stop and the rest take the sunlight stop.
    for (int i = 0; i < 16; ++i) {
        const float radius = c.random.range(0.02f, 0.07f) * unit;
        const ArtColor color = i % 3 == 0 ? c.palette[1] : c.palette[4];
        addDisc(c.canvas, c.random.uniform() * c.canvas.width(),
                c.random.range(0.05f, 0.7f) * c.canvas.height(), radius, color, c.random.range(0.12f, 0.3f),
                true);
    }
    c.canvas.grade(1.15f, 1.15f, 0.0f);
    c.canvas.vignette(0.55f);
    // The letterbox comes last so the bars stay black, untouched by the grade and vignette.
    c.canvas.letterbox(0.11f);
}

void paintAnalogFilm(PaintContext &c)
{
    paintLandscape(c);
    // A single draw picks the side, and the leak's centre sits on that vertical edge.
    const bool fromLeft = c.random.uniform() < 0.5f;
    const float leakX = fromLeft ? 0.0f : static_cast<float>(c.canvas.width());
    const float leakY = c.random.range(0.1f, 0.6f) * c.canvas.height();
    const float unit = c.canvas.unit();
    const ArtColor leak{1.0f, 0.42f, 0.16f};
    c.canvas.shade([&](int x, int y, ArtColor color) {
        const float d = length(x - leakX, y - leakY) / unit;
        // falloff(2.5·d²) reaches zero where d² = 3.2, so the leak fades out about 1.79 units from
        // its centre.
        return color + leak * (0.55f * falloff(d * d * 2.5f));
    });
    // Contrast below 1 and a lift of 0.06 flatten the tones and raise the blacks.
    c.canvas.grade(0.85f, 0.9f, 0.06f);
    c.canvas.addGrain(c.random, 0.09f);
    c.canvas.vignette(0.45f);
}

// Banded sky, flat clouds with one shadow tone and outlined hills.
void paintAnime(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const float height = static_cast<float>(canvas.height());
    // Two octaves give simpler outlines than the landscape's ridges.
    const auto far = ridgeLine(c, 0.66f, 0.16f, 1.1f, c.random.range(0, 40), 2);
    const auto near = ridgeLine(c, 0.8f, 0.12f, 1.6f, c.random.range(40, 80), 2);
    const float sunX = c.random.range(0.15f, 0.85f) * canvas.width();
    const float sunY = c.random.range(0.12f, 0.3f) * height;
    // The outline is 0.6% of the short side, but at least 1.5 pixels.
    const float line = std::max(1.5f, unit * 0.006f);
    const ArtColor ink = p[3] * 0.45f;
    const ArtField clouds(canvas.width(), canvas.height(),
                          [&](float x, float y) { return c.noise.fbm(x / unit * 1.5f, y / unit * 3.4f, 5); });

    canvas.fill([&](int x, int y) {
        const float t = y / height;
        // fastFloor quantises the smoothstep value into steps of a quarter, giving flat bands
        // instead of a gradient. For example, s = 0.5 gives floor(2.5) / 4 = 0.5.
        ArtColor color = mix(p[0], p[1], fastFloor(smoothstep(0.0f, 0.7f, t) * 5.0f) / 4.0f);
        const float sunD = length(x - sunX, y - sunY) / unit;
        // A white disc of 0.07 units is drawn, with a thin ring at 0.1 units around it.
        if (sunD < 0.07f) {
            color = white;
        } else if (std::abs(sunD - 0.1f) < 0.006f) {
            color = mix(color, white, 0.7f);
        }
        // Cloud density falls down the canvas, so clouds gather near the top. Above 0.16 a cloud
        // is white, and in the narrow band from 0.1 to 0.16 the highlight stop serves as its
        // single shadow tone.
        const float cloud = clouds.at(x, y) + 0.3f - t * 0.75f;
        if (cloud > 0.16f) {
            color = white;
        } else if (cloud > 0.1f) {
            color = p[4];
        }
        const auto xi = static_cast<std::size_t>(x);
        if (y >= far[xi]) {
            // Pixels within `line` of the crest are ink, forming the outline. The near ridge is
            // tested after the far one, so it paints over it.
            color = y - far[xi] < line ? ink : p[3];
        }
        if (y >= near[xi]) {
            color = y - near[xi] < line ? ink : p[2];
        }
        return color;
    });
}

// Glowing ribbons that follow a warped flow field.
void paintDigitalArt(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const float height = static_cast<float>(canvas.height());
    // Two noise fields, offset from each other, give x and y displacements; flow then samples
    // noise at the displaced position.
    const ArtField warpX(canvas.width(), canvas.height(),
                         [&](float x, float y) { return c.noise.fbm(x / unit * 1.5f, y / unit * 1.5f, 3); });
    const ArtField warpY(canvas.width(), canvas.height(), [&](float x, float y) {
        return c.noise.fbm(x / unit * 1.5f + 5.2f, y / unit * 1.5f + 1.3f, 3);
    });
    const ArtField flow(canvas.width(), canvas.height(), [&](float x, float y) {
        // warpX and warpY are already built, so flow reads them at the sample's pixel instead of
        // evaluating the warp noise again.
        const int px = static_cast<int>(x);
        const int py = static_cast<int>(y);
        return c.noise.fbm(x / unit * 1.5f + 2.4f * warpX.at(px, py),
                           y / unit * 1.5f + 2.4f * warpY.at(px, py), 4);
    });
    canvas.fill([&](int x, int y) {
        const float q1 = warpX.at(x, y);
        const float q2 = warpY.at(x, y);
        const float f = flow.at(x, y);
        // arches is 0 at multiples of pi, so 1 - arches peaks there. A crest falls every pi/26 ≈
        // 0.12 of f.
        const float crest = 1.0f - arches(f * 26.0f);
        const float crest4 = crest * crest * crest * crest;
        const float bands = crest4 * crest4 * crest4; // a sharp crest: crest to the 12th
        const ArtColor glow =
            mix(mix(p[2], p[3], smoothstep(-0.3f, 0.3f, q1)), p[4], smoothstep(0.0f, 0.4f, q2));
        const ArtColor base = mix(p[0], p[1], y / height);
        // A soft glow where the flow is high and the sharp bands are added over a vertical
        // gradient; sums above 1 clamp in toRgb.
        return base + glow * (0.35f * smoothstep(-0.4f, 0.5f, f)) + glow * bands;
    });
}

// A nebula with stars, a glowing moon and a dark range of peaks.
void paintFantasyArt(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    // The peaks sit low, with their crest line between 0.6 and 1.0 of the height.
    const auto peaks = ridgeLine(c, 0.8f, 0.2f, 2.2f, c.random.range(0, 60), 6);
    const ArtField nebula(canvas.width(), canvas.height(), [&](float x, float y) {
        const float u = x / unit * 1.2f;
        const float v = y / unit * 1.2f;
        // The inner fbm bends the horizontal coordinate, drawing the field into streaks.
        return c.noise.fbm(u + 0.8f * c.noise.fbm(u * 1.7f, v * 1.7f, 3), v, 5);
    });
    const ArtField craters(canvas.width(), canvas.height(), [&](float x, float y) {
        return c.noise.fbm(x / unit * 12.0f, y / unit * 12.0f, 3);
    });
    canvas.fill([&](int x, int y) {
        const float d = nebula.at(x, y);
        ArtColor color = mix(p[0], p[1], smoothstep(-0.35f, 0.35f, d));
        color = color + p[2] * (0.7f * smoothstep(0.05f, 0.45f, d));
        const float bright = std::max(d, 0.0f);
        // Only positive density adds the accent. It grows as bright^2.5, so it shows mainly in the
        // densest parts.
        color = color + p[4] * (2.0f * bright * bright * std::sqrt(bright));
        return color;
    });
    // One star per 2500 pixels: a 512×512 canvas gets 104.
    const int stars = static_cast<int>(canvas.width() * canvas.height() / 2500);
    for (int i = 0; i < stars; ++i) {
        // Star radius grows with the canvas only once the short side exceeds 500 pixels; below
        // that it stays at 0.4 to 1 pixel.
        const float radius = c.random.range(0.4f, 1.0f) * std::max(1.0f, unit / 500.0f);
        addDisc(canvas, c.random.uniform() * canvas.width(), c.random.uniform() * canvas.height(), radius,
                white, c.random.range(0.3f, 1.0f), true);
    }
    const float moonX = c.random.range(0.25f, 0.75f) * canvas.width();
    const float moonY = c.random.range(0.18f, 0.35f) * canvas.height();
    const float moonRadius = 0.12f * unit;
    // This is a second pass over the finished sky, so the halo and moon cover the stars and the
    // peaks cover everything.
    canvas.shade([&](int x, int y, ArtColor color) {
        const float d = length(x - moonX, y - moonY) / moonRadius;
        // The halo peaks on the moon's rim, where d = 1, and falls off both inward and outward. It
        // ends where |d - 1| reaches about 2.31 radii.
        color = color + p[4] * (0.5f * falloff((d - 1.0f) * (d - 1.0f) * 1.5f));
        if (d < 1.0f) {
            const float crater = 0.9f + 0.1f * craters.at(x, y);
            // The face is white at the centre and mixes toward the accent near the rim. It has a
            // soft edge over the last 3% of the radius.
            color = mix(color, mix(white, p[4], d * 0.6f) * crater, 1.0f - smoothstep(0.97f, 1.0f, d));
        }
        if (y >= peaks[static_cast<std::size_t>(x)]) {
            // The peaks are painted last as a flat silhouette.
            color = p[0] * 0.45f;
        }
        return color;
    });
}

// Shiny spheres on a studio floor, lit from the upper left.
void paintThreeDModel(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const float height = static_cast<float>(canvas.height());
    // The backdrop meets the floor at 58% of the height. The floor runs from a slightly darkened
    // p[1] at that line back toward a darkened p[0] at the bottom.
    const float floorY = 0.58f * height;
    canvas.fill([&](int, int y) {
        if (y < floorY) {
            return mix(p[0], p[1], y / floorY);
        }
        return mix(p[1] * 0.92f, p[0] * 0.85f, (y - floorY) / (height - floorY));
    });

    struct Sphere
    {
        float x, y, radius;
        ArtColor color;
    };
    std::vector<Sphere> spheres;
    // There are three to five spheres.
    const int count = 3 + c.random.below(3);
    for (int i = 0; i < count; ++i) {
        const float radius = c.random.range(0.08f, 0.17f) * unit;
        const float depth = c.random.uniform();
        // Each sphere's bottom rests on a line between the floor's top edge and 80% of the way
        // down the floor. The colours cycle through stops 2, 3 and 4.
        spheres.push_back({c.random.range(0.15f, 0.85f) * canvas.width(),
                           floorY + depth * (height - floorY) * 0.8f - radius, radius, p[2 + i % 3]});
    }
    // Sorting by the lowest point paints nearer spheres after farther ones, so the nearer spheres
    // overlap.
    std::sort(spheres.begin(), spheres.end(),
              [](const Sphere &a, const Sphere &b) { return a.y + a.radius < b.y + b.radius; });

    // The light comes from the upper left and toward the viewer. h is the half-vector between the
    // light and the view direction (0, 0, 1), used for the highlight.
    const float lx = -0.5f, ly = -0.7f, lz = 0.55f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1.0f;
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    for (const Sphere &s : spheres) {
        const float shadowY = s.y + s.radius;
        // Each sphere gets one pass over the whole canvas, with its floor shadow darkened first
        // and the sphere drawn over it.
        canvas.shade([&](int x, int y, ArtColor color) {
            // The shadow is a flattened ellipse on the floor below the sphere, shifted right by
            // 0.3 radii, and darkens by up to 40% at its centre.
            const float ex = (x - s.x - 0.3f * s.radius) / (s.radius * 1.3f);
            const float ey = (y - shadowY) / (s.radius * 0.28f);
            const float e = ex * ex + ey * ey;
            color = color * (1.0f - 0.4f * (1.0f - smoothstep(0.0f, 1.0f, e)));
            const float dx = (x + 0.5f - s.x) / s.radius;
            const float dy = (y + 0.5f - s.y) / s.radius;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= 1.0f) {
                return color;
            }
            // Inside the disc, (dx, dy, nz) is the unit surface normal.
            const float nz = std::sqrt(1.0f - d2);
            const float lambert = std::max(0.0f, (dx * lx + dy * ly + nz * lz) / ll);
            float specular = std::max(0.0f, (dx * hx + dy * hy + nz * hz) / hl);
            for (int square = 0; square < 6; ++square) {
                specular *= specular; // a tight highlight: the 64th power
            }
            // The colour is ambient 0.22 plus diffuse light, a white highlight, and a rim tint
            // from p[0] that grows toward the silhouette, where nz is small.
            const ArtColor lit = s.color * (0.22f + 0.78f * lambert) + white * (0.7f * specular) +
                                 p[0] * (0.2f * (1.0f - nz) * (1.0f - nz) * (1.0f - nz));
            // Coverage is the distance inside the edge in pixels, clamped to 1, which softens the
            // silhouette over about one pixel.
            const float coverage = std::clamp((1.0f - std::sqrt(d2)) * s.radius, 0.0f, 1.0f);
            return mix(color, lit, coverage);
        });
    }
}

// Flat inks with black outlines, halftone dots and speed lines.
void paintComicBook(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const int width = canvas.width();
    const int height = canvas.height();
    // The regions are quantised into four levels that index stops 0 to 3. A value of -0.45 gives
    // level 0, and each further 0.22 climbs one level.
    const ArtField regions(
        width, height, [&](float x, float y) { return c.noise.fbm(x / unit * 2.0f, y / unit * 2.0f, 3); });
    const ArtField tones(width, height, [&](float x, float y) {
        return c.noise.at(x / unit * 1.3f + 9.0f, y / unit * 1.3f + 4.0f);
    });
    // The levels are stored before painting so the outline test can look at neighbouring pixels.
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            levels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(
                std::clamp(static_cast<int>((regions.at(x, y) + 0.45f) * 4.5f), 0, 3));
        }
    }
    const int line = std::max(2, static_cast<int>(unit * 0.005f));
    const float cell = std::max(4.0f, unit * 0.022f);
    const float focusX = c.random.range(0.3f, 0.7f) * width;
    const float focusY = c.random.range(0.3f, 0.7f) * height;
    canvas.fill([&](int x, int y) {
        // Neighbours past the right or bottom edge read the last column or row, so the canvas
        // border itself draws no outline.
        const auto level = [&](int px, int py) {
            return levels[static_cast<std::size_t>(std::min(py, height - 1) * width +
                                                   std::min(px, width - 1))];
        };
        const std::uint8_t here = level(x, y);
        // A change of level within `line` pixels to the right or below marks an outline.
        if (here != level(x + line, y) || here != level(x, y + line)) {
            return ArtColor{0.07f, 0.06f, 0.08f};
        }
        ArtColor color = p[here];
        // Using x + y and x - y turns the grid by 45 degrees. Each cell is `cell` pixels across,
        // and gu and gv run from -0.5 to 0.5 within it.
        const float gu = fract((x + y) / cell) - 0.5f;
        const float gv = fract((x - y) / cell) - 0.5f;
        const float tone = 0.5f + 0.5f * tones.at(x, y);
        // The dot radius follows the tones noise, so the halftone dots grow and shrink across the
        // picture.
        if (length(gu, gv) < 0.42f * tone) {
            color = color * 0.7f;
        }
        if (here == 0) {
            // The angle around the focus is taken as a fraction of a turn. fract(angle·40) splits
            // it into 40 rays, 12% of each darkened, only beyond 0.25 units and only on level-0
            // regions.
            const float angle = std::atan2(y - focusY, x - focusX) / (2.0f * pi);
            const float distance = length(x - focusX, y - focusY) / unit;
            if (fract(angle * 40.0f) < 0.12f && distance > 0.25f) {
                color = mix(color, black, 0.8f);
            }
        }
        return color;
    });
}

// A small landscape drawn in large square pixels from a short palette.
void paintPixelArt(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    // Cells are 1/48 of the short side, so the scene is about 48 cells along its shorter side
    // whatever the canvas size.
    const float cell = std::max(1.0f, canvas.unit() / 48.0f);
    const int columns = static_cast<int>(std::ceil(canvas.width() / cell));
    const int rows = static_cast<int>(std::ceil(canvas.height() / cell));
    const float sunColumn = c.random.range(0.2f, 0.8f) * columns;
    const float sunRow = c.random.range(0.15f, 0.3f) * rows;
    const float offset = c.random.range(0, 100);
    std::vector<int> mountain(static_cast<std::size_t>(columns));
    std::vector<int> ground(static_cast<std::size_t>(columns));
    for (int gx = 0; gx < columns; ++gx) {
        // Dividing the column by 48 keeps the terrain shape independent of the canvas size. The
        // fixed y values 3.0 and 9.0 select separate noise rows for the mountain line and the
        // ground line.
        const float u = gx / 48.0f;
        mountain[static_cast<std::size_t>(gx)] =
            static_cast<int>((0.55f + 0.25f * c.noise.fbm(u * 1.6f + offset, 3.0f, 3)) * rows);
        ground[static_cast<std::size_t>(gx)] =
            static_cast<int>((0.78f + 0.06f * c.noise.fbm(u * 2.5f + offset, 9.0f, 2)) * rows);
    }
    std::vector<ArtColor> cells(static_cast<std::size_t>(columns * rows));
    for (int gy = 0; gy < rows; ++gy) {
        for (int gx = 0; gx < columns; ++gx) {
            const float t = static_cast<float>(gy) / rows;
            // The sky has six bands. In the upper quarter of each band, every other cell in a
            // checkerboard takes the next band's colour as a dither.
            const float band = t * 6.0f;
            const bool dither = ((gx + gy) & 1) && fract(band) > 0.75f;
            // The mix is capped at 1, so bands past the fourth all take p[1].
            ArtColor color =
                mix(p[0], p[1], std::min(1.0f, (fastFloor(band) + (dither ? 1.0f : 0.0f)) / 4.0f));
            // The sun is a disc of radius 3.6 cells.
            if (length(gx - sunColumn, gy - sunRow) < 3.6f) {
                color = p[4];
            }
            // Cloud noise must exceed a threshold that rises down the canvas, so the clouds thin
            // out lower down.
            if (c.noise.fbm(gx / 48.0f * 2.0f, gy / 48.0f * 5.0f, 2) > 0.12f + t * 0.5f) {
                color = white * 0.95f;
            }
            const auto gi = static_cast<std::size_t>(gx);
            if (gy >= mountain[gi]) {
                // The mountain's top cell is a near-white cap.
                color = gy == mountain[gi] ? white * 0.9f : p[2];
            }
            if (gy >= ground[gi]) {
                // The ground has a bright top row, and a darker cell in every fourth row and fifth
                // column as texture.
                color = gy == ground[gi]                            ? p[3] * 1.3f
                        : (gy - ground[gi]) % 4 == 2 && gx % 5 == 1 ? p[3] * 0.7f
                                                                    : p[3];
            }
            cells[static_cast<std::size_t>(gy * columns + gx)] = color;
        }
    }
    canvas.fill([&](int x, int y) {
        // cell is a float, so the last column or row may be partial. The min keeps a rounding
        // error at the last pixel inside the grid.
        const int gx = std::min(columns - 1, static_cast<int>(x / cell));
        const int gy = std::min(rows - 1, static_cast<int>(y / cell));
        return cells[static_cast<std::size_t>(gy * columns + gx)];
    });
}

// A striped sun over a neon perspective grid.
void paintNeonPunk(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const float height = static_cast<float>(canvas.height());
    const float centerX = canvas.width() * c.random.range(0.35f, 0.65f);
    const float horizon = c.random.range(0.52f, 0.62f) * height;
    const float sunRadius = 0.24f * unit;
    // The sun's centre sits just above the horizon, so the ground plane hides most of its lower
    // half.
    const float sunY = horizon - 0.05f * unit;
    // The ridge base is given as a fraction of the height, set 0.04 above the horizon.
    const auto range = ridgeLine(c, horizon / height - 0.04f, 0.1f, 2.4f, c.random.range(0, 50), 4);
    canvas.fill([&](int x, int y) {
        if (y < horizon) {
            ArtColor color = mix(p[0], p[1], y / horizon);
            const float d = length(x - centerX, y - sunY);
            // The rim is measured in tenths of a unit. The glow ends where rim² reaches 8, about
            // 0.28 units on either side of the sun's edge.
            const float rim = (d - sunRadius) / (0.1f * unit);
            color = color + p[2] * (0.45f * falloff(rim * rim));
            // inside runs from 0 at the sun's top to 1 at its bottom.
            const float inside = (y - (sunY - sunRadius)) / (2.0f * sunRadius);
            // Stripes cut only the lower part. From inside 0.45 on, the gap in each 0.035-unit
            // period widens downward; at inside 0.9 the gaps take 45% of a period.
            const bool stripe =
                inside > 0.45f && fract((y - sunY) / (0.035f * unit)) < (inside - 0.4f) * 0.9f;
            if (d < sunRadius && !stripe) {
                color = mix(p[4], p[2], smoothstep(0.0f, 1.0f, inside));
            }
            const float ridge = range[static_cast<std::size_t>(x)];
            if (y >= ridge) {
                color = y - ridge < std::max(1.5f, unit * 0.004f) ? p[3] : p[0] * 0.8f;
            }
            return color;
        }
        // Below the horizon lies a perspective plane. depth = 0.12 / below grows toward the
        // horizon, and the 0.015 offset keeps the division finite at the horizon row.
        const float below = (y - horizon) / unit + 0.015f;
        const float depth = 0.12f / below;
        // World x scales with depth, so the grid's lengthwise lines converge on centerX at the
        // horizon.
        const float worldX = (x - centerX) / unit * depth * 8.0f;
        // This is the distance to the nearest grid line in grid units: 0 on a line and 0.5 halfway
        // between lines.
        const float across = std::min(fract(worldX), 1.0f - fract(worldX));
        const float along = std::min(fract(depth * 4.0f), 1.0f - fract(depth * 4.0f));
        // Widths in grid units that give lines of the same thickness on screen near and far.
        const float acrossWidth = 0.04f * depth;
        // The width is capped at 0.3 near the horizon, where 0.0035 / below² would exceed a whole
        // cell.
        const float alongWidth = std::min(0.3f, 0.0035f / (below * below));
        const float glow = std::max(1.0f - smoothstep(0.0f, acrossWidth, across),
                                    1.0f - smoothstep(0.0f, alongWidth, along));
        // The grid fades in over the first 0.12 units below the horizon, and a flat p[2] glow
        // stands in for it there.
        const float fade = smoothstep(0.0f, 0.12f, below);
        return p[0] * 0.6f + mix(p[2], p[3], smoothstep(0.1f, 0.6f, below)) * (glow * fade) +
               p[2] * (0.25f * (1.0f - fade));
    });
}

// Columns of blocks on a diamond grid, drawn back to front.
void paintIsometric(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const float height = static_cast<float>(canvas.height());
    canvas.fill([&](int, int y) { return mix(p[0], p[1], y / height); });

    constexpr int gridSize = 6;
    const float tileWidth = 0.08f * unit;
    const float tileHeight = tileWidth * 0.5f;
    const float levelHeight = tileWidth * 0.55f;
    const float originX = canvas.width() * 0.5f;
    // This roughly centres the diamond grid vertically, lowered by two level heights.
    const float originY = height * 0.5f - gridSize * tileHeight + levelHeight * 2.0f;
    const float offset = c.random.range(0, 80);

    QPainter painter(&canvas.image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(p[0] * 0.6f), std::max(1.0, unit / 600.0)));
    // Tiles are drawn by diagonal i + j from back (0) to front (10), so nearer columns, which sit
    // lower on screen, overlap farther ones.
    for (int sum = 0; sum <= 2 * (gridSize - 1); ++sum) {
        for (int i = 0; i < gridSize; ++i) {
            const int j = sum - i;
            if (j < 0 || j >= gridSize) {
                continue;
            }
            const float n = c.noise.fbm(i * 0.28f + offset, j * 0.28f + offset, 3);
            // The noise maps to a height of 0 to 4 levels; level 0 is flat ground.
            const int level = std::clamp(static_cast<int>((n + 0.4f) * 6.0f), 0, 4);
            // Isometric projection: i steps down-right and j steps down-left, each by half a tile
            // height.
            const float x = originX + (i - j) * tileWidth;
            const float y = originY + (i + j) * tileHeight;
            const float lift = level * levelHeight;
            // Raised tops walk the palette from 0.625 at level 1 to 1.0 at level 4.
            const ArtColor top = level == 0 ? p[2] : p.at(0.5f + 0.125f * level);
            const QPointF north(x, y - tileHeight - lift), east(x + tileWidth, y - lift),
                south(x, y + tileHeight - lift), west(x - tileWidth, y - lift);
            // The side faces join the lifted top to the tile's ground diamond. The left face is
            // lighter than the right, as if lit from the left.
            if (level > 0) {
                painter.setBrush(toQColor(top * 0.72f));
                painter.drawPolygon(
                    QPolygonF{{west, south, QPointF(x, y + tileHeight), QPointF(x - tileWidth, y)}});
                painter.setBrush(toQColor(top * 0.52f));
                painter.drawPolygon(
                    QPolygonF{{east, south, QPointF(x, y + tileHeight), QPointF(x + tileWidth, y)}});
            }
            painter.setBrush(toQColor(top));
            painter.drawPolygon(QPolygonF{{north, east, south, west}});
        }
    }
}

// Ink contour lines on cream paper, with one circle for a sun.
void paintLineArt(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const int width = canvas.width();
    const int height = canvas.height();
    const ArtField terrain(
        width, height, [&](float x, float y) { return c.noise.fbm(x / unit * 1.5f, y / unit * 1.5f, 4); });
    const ArtField fibres(width, height,
                          [&](float x, float y) { return c.noise.at(x / unit * 40.0f, y / unit * 40.0f); });
    std::vector<std::int16_t> levels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The terrain is cut into contour bands 1/16 of a noise unit apart. fastFloor keeps
            // negative values counting downward, so the bands stay evenly spaced through zero.
            levels[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::int16_t>(fastFloor(terrain.at(x, y) * 16.0f));
        }
    }
    // The line weight is one pixel per 420 pixels of the short side, and at least 1.
    const int line = std::max(1, static_cast<int>(unit / 420.0f));
    const float sunX = c.random.range(0.2f, 0.8f) * width;
    const float sunY = c.random.range(0.15f, 0.4f) * height;
    const float sunRadius = c.random.range(0.08f, 0.14f) * unit;
    canvas.fill([&](int x, int y) {
        const auto level = [&](int px, int py) {
            return levels[static_cast<std::size_t>(std::min(py, height - 1) * width +
                                                   std::min(px, width - 1))];
        };
        const std::int16_t here = level(x, y);
        // Every fourth contour is drawn twice as thick; because C++ % keeps the sign, -4 and -8
        // also give 0.
        const int weight = (here % 4 == 0) ? line * 2 : line;
        // A contour is drawn where the level changes within `weight` pixels to the right or below.
        // The sun is a ring about 2·line pixels wide.
        const bool ink = here != level(x + weight, y) || here != level(x, y + weight) ||
                         std::abs(length(x - sunX, y - sunY) - sunRadius) < line;
        const float paper = 0.97f + 0.03f * fibres.at(x, y);
        // Every fifth band is tinted slightly toward p[2].
        const ArtColor base = here % 5 == 0 ? mix(p[0], p[2], 0.25f) : p[0];
        return ink ? p[1] : base * paper;
    });
}

// Soft clay blobs with fingerprints and a cast shadow.
void paintModelingCompound(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    struct Ball
    {
        float x, y, reach;
        ArtColor color;
    };
    std::vector<Ball> balls;
    // There are six to nine balls, with colours cycling through stops 1 to 4.
    const int count = 6 + c.random.below(4);
    for (int i = 0; i < count; ++i) {
        balls.push_back({c.random.range(0.12f, 0.88f) * canvas.width(),
                         c.random.range(0.12f, 0.88f) * canvas.height(), c.random.range(0.12f, 0.22f) * unit,
                         p[1 + i % 4]});
    }
    // Each ball adds (1 - d²/R²)³ inside its reach R; the clay surface is where the sum is 0.3.
    constexpr float surface = 0.3f;
    const float shadowX = 0.025f * unit;
    const float shadowY = 0.035f * unit;
    const float cx = canvas.width() * 0.5f;
    const float cy = canvas.height() * 0.5f;
    const ArtField prints(canvas.width(), canvas.height(),
                          [&](float x, float y) { return c.noise.at(x / unit * 5.0f, y / unit * 5.0f); });
    canvas.fill([&](int x, int y) {
        float field = 0, gx = 0, gy = 0, shadow = 0, weightSum = 0;
        ArtColor color{};
        for (const Ball &b : balls) {
            const float r2 = b.reach * b.reach;
            const float dx = x - b.x;
            const float dy = y - b.y;
            // q is 1 at a ball's centre and 0 at its reach; only pixels inside the reach get
            // field, gradient and colour.
            const float q = 1.0f - (dx * dx + dy * dy) / r2;
            if (q > 0.0f) {
                field += q * q * q;
                // This is the analytic gradient of q³: the x derivative of (1 - d²/R²)³ is
                // -6·dx/R²·q².
                gx += -6.0f * dx / r2 * q * q;
                gy += -6.0f * dy / r2 * q * q;
                // The colour weight q⁶ falls faster than the field, so each ball's own colour
                // dominates near its centre and colours blend only in the seams.
                const float w = q * q * q * q * q * q;
                color = color + b.color * w;
                weightSum += w;
            }
            // The shadow is the same field shifted right and down by the shadow offset, summed
            // over every ball, including balls whose own field misses this pixel.
            const float sx = dx - shadowX;
            const float sy = dy - shadowY;
            const float s = 1.0f - (sx * sx + sy * sy) / r2;
            shadow += s > 0.0f ? s * s * s : 0.0f;
        }
        // The backdrop darkens by 12% per unit of distance from the canvas centre.
        ArtColor background = p[0] * (1.0f - 0.12f * length(x - cx, y - cy) / unit);
        background = background * (1.0f - 0.25f * smoothstep(0.05f, surface, shadow));
        // Returning here means the division below only runs where the field is at least 0.24, so
        // some ball reaches the pixel and weightSum is above 0.
        if (field < surface * 0.8f) {
            return background;
        }
        color = color * (1.0f / weightSum);
        // The gradient becomes a surface normal (nx, ny, 1) scaled by the canvas unit, so the
        // bulges look equally round at any size.
        const float nx = -gx * unit * 0.06f;
        const float ny = -gy * unit * 0.06f;
        const float nl = std::sqrt(nx * nx + ny * ny + 1.0f);
        // The light comes from the upper left and toward the viewer.
        const float lambert = std::max(0.0f, (-0.45f * nx - 0.6f * ny + 0.66f) / nl);
        const float lambert2 = lambert * lambert;
        const float lambert7 = lambert2 * lambert2 * lambert2 * lambert;
        // This is lambert to the 14th power: a narrow sheen on the parts facing the light.
        const float sheen = lambert7 * lambert7 * 0.25f;
        // Ring ridges from the prints noise change brightness by ±1.75%.
        const float print = 0.035f * (arches(prints.at(x, y) * 70.0f) - 0.5f);
        const ArtColor clay = color * (0.35f + 0.7f * lambert + print) + white * sheen;
        // The edge blends from 85% to 115% of the surface level, which softens the outline.
        return mix(background, clay, smoothstep(surface * 0.85f, surface * 1.15f, field));
    });
    canvas.addGrain(c.random, 0.025f);
}

// Jittered triangles, each painted flat from a sunset gradient.
void paintLowPoly(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    // The width holds eight cells. Points span from half a cell left of the canvas to half a cell
    // past its right edge, leaving room for jitter.
    const float cell = canvas.width() / 8.0f;
    const int columns = 9;
    // The rows cover the height plus one extra cell.
    const int rows = static_cast<int>(std::ceil(canvas.height() / cell)) + 1;
    std::vector<QPointF> points;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const bool edgeX = column == 0 || column == columns;
            const bool edgeY = row == 0 || row == rows;
            // Border points are not jittered across the border they lie on, so the outer rows and
            // columns of the mesh stay straight.
            const float jx = edgeX ? 0 : c.random.range(-0.38f, 0.38f) * cell;
            const float jy = edgeY ? 0 : c.random.range(-0.38f, 0.38f) * cell;
            points.emplace_back((column - 0.5f) * cell + jx, row * cell + jy);
        }
    }
    const auto at = [&](int row, int column) {
        return points[static_cast<std::size_t>(row * (columns + 1) + column)];
    };
    QPainter painter(&canvas.image());
    const float unit = canvas.unit();
    // The colour comes from the palette at the centroid's height plus some noise, so the gradient
    // runs from the top stop down to the bottom one.
    const auto drawTriangle = [&](QPointF a, QPointF b, QPointF d) {
        const QPointF centre = (a + b + d) / 3.0;
        const float t = centre.y() / canvas.height() +
                        0.2f * c.noise.fbm(centre.x() / unit * 1.4f, centre.y() / unit * 1.4f, 2);
        // A facet faces the light by the slope of its first edge, which varies from triangle to triangle.
        const float facing = 0.85f + 0.3f * c.random.uniform();
        const QColor color = toQColor(c.palette.at(t) * facing);
        // The outline is drawn in the fill colour, which closes the seams between the triangles,
        // since this painter has no antialiasing.
        painter.setPen(QPen(color, 1.0));
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF{{a, b, d}});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPointF a = at(row, column), b = at(row, column + 1), d = at(row + 1, column),
                          e = at(row + 1, column + 1);
            // The splitting diagonal alternates in a checkerboard, so the triangles do not all
            // lean the same way.
            if ((row + column) % 2 == 0) {
                drawTriangle(a, b, e);
                drawTriangle(a, e, d);
            } else {
                drawTriangle(a, b, d);
                drawTriangle(b, e, d);
            }
        }
    }
}

// Folded paper shapes: each triangle has a lit and a shaded half and a soft shadow.
void paintOrigami(PaintContext &c)
{
    ArtCanvas &canvas = c.canvas;
    const ArtPalette &p = c.palette;
    const float unit = canvas.unit();
    const ArtField fibres(canvas.width(), canvas.height(), [&](float x, float y) {
        return c.noise.fbm(x / unit * 30.0f, y / unit * 3.0f, 2);
    });
    // x is scaled ten times more than y, so the paper fibres run vertically.
    canvas.fill([&](int x, int y) { return p[0] * (0.95f + 0.05f * fibres.at(x, y)); });
    QPainter painter(&canvas.image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // There are five to seven folded shapes.
    const int count = 5 + c.random.below(3);
    const QPointF shadowOffset(0.012 * unit, 0.02 * unit);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(c.random.range(0.2f, 0.8f) * canvas.width(),
                             c.random.range(0.2f, 0.8f) * canvas.height());
        const float radius = c.random.range(0.14f, 0.3f) * unit;
        const float turn = c.random.range(0, 2 * pi);
        std::array<QPointF, 3> corners;
        for (int k = 0; k < 3; ++k) {
            // The corners are spaced about a third of a turn apart, each jittered by up to 0.4
            // radians and set at 70% to 120% of the radius, which gives irregular triangles.
            const float angle = turn + k * 2.0f * pi / 3.0f + c.random.range(-0.4f, 0.4f);
            const float reach = radius * c.random.range(0.7f, 1.2f);
            corners[static_cast<std::size_t>(k)] =
                centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
        }
        // The fold runs from corner 0 to the midpoint of the opposite side, splitting the triangle
        // into a lit half and a shaded half.
        const QPointF fold = (corners[1] + corners[2]) / 2.0;
        painter.setBrush(QColor(0, 0, 0, 46));
        // The shadow is drawn first, at alpha 46 of 255 (about 18%), offset down and to the right.
        painter.drawPolygon(
            QPolygonF{{corners[0] + shadowOffset, corners[1] + shadowOffset, corners[2] + shadowOffset}});
        const ArtColor paper = p[1 + i % 4];
        painter.setBrush(toQColor(paper));
        painter.drawPolygon(QPolygonF{{corners[0], corners[1], fold}});
        painter.setBrush(toQColor(paper * 0.74f));
        painter.drawPolygon(QPolygonF{{corners[0], fold, corners[2]}});
        // A light crease is drawn along the fold, then the pen is cleared for the next shape's
        // fills.
        painter.setPen(QPen(toQColor(mix(paper, white, 0.5f)), std::max(1.0, unit / 500.0)));
        painter.drawLine(corners[0], fold);
        painter.setPen(Qt::NoPen);
    }
    // Painting ends before addGrain reads and writes the image's pixels directly.
    painter.end();
    canvas.addGrain(c.random, 0.03f);
}

// No style: a soft, dreamy field of colour whose hues follow the prompt.
void paintNoStyle(PaintContext &c)
{
    const float unit = c.canvas.unit();
    // The warp field is sampled once, then read both to bend the main field and to add a white
    // haze.
    const ArtField warp(c.canvas.width(), c.canvas.height(), [&](float x, float y) {
        return c.noise.fbm(x / unit * 1.43f + 3.1f, y / unit * 1.43f + 1.7f, 3);
    });
    const ArtField field(c.canvas.width(), c.canvas.height(), [&](float x, float y) {
        const float u = x / unit * 1.1f;
        const float v = y / unit * 1.1f;
        // The vertical warp is evaluated from noise here instead of being stored in a field of its
        // own.
        const float warpY = c.noise.fbm(u * 1.3f + 8.3f, v * 1.3f + 2.8f, 3);
        return c.noise.fbm(u + 1.2f * warp.at(static_cast<int>(x), static_cast<int>(y)), v + 1.2f * warpY, 4);
    });
    c.canvas.fill([&](int x, int y) {
        // smoothstep over -0.4..0.4 spreads typical fbm values across the whole palette.
        return c.palette.at(smoothstep(-0.4f, 0.4f, field.at(x, y))) +
               white * (0.12f * smoothstep(0.15f, 0.4f, warp.at(x, y)));
    });
}

// Each entry holds an identifier, five hex stops from the darkest role to the lightest accent, the
// hue range in degrees through which the prompt turns the palette, and the painter. A range of 0
// keeps the palette fixed for every prompt. The no-style entry comes first, and styleIdentifiers
// lists the styles in this order.
constexpr std::array<StyleEntry, 17> catalog{{
    {"", {0x1B1464, 0x6A3093, 0xC06C84, 0xF8B195, 0xF6E2B3}, 140.0f, paintNoStyle},
    {"3d-model", {0xECEFF4, 0xB4BFD1, 0xFF6B6B, 0x4D9DE0, 0xF9C74F}, 20.0f, paintThreeDModel},
    {"analog-film", {0x6F8FA0, 0xE8C9A0, 0x3A3325, 0x8A7F6A, 0xFFD9A0}, 12.0f, paintAnalogFilm},
    {"anime", {0x2F6FD6, 0xA8E4FF, 0x6CC56A, 0x2F8A55, 0xD7E2FA}, 15.0f, paintAnime},
    {"cinematic", {0x0E3B43, 0xF08A4B, 0x0A1416, 0x1E5560, 0xFFC07A}, 10.0f, paintCinematic},
    {"comic-book", {0xFFD23F, 0xEE4266, 0x3BCEAC, 0x540D6E, 0xFFFFFF}, 15.0f, paintComicBook},
    {"digital-art", {0x0A0B1E, 0x241A4A, 0xFF3FA4, 0x2DE2E6, 0x8B5CFF}, 25.0f, paintDigitalArt},
    {"enhance", {0x1D5FB8, 0xFFB87A, 0x0E2A1A, 0x3E5A73, 0xFFF3C4}, 12.0f, paintEnhance},
    {"fantasy-art", {0x120A2E, 0x5B2A86, 0xE05FA8, 0x7B4FD0, 0xFFD27A}, 20.0f, paintFantasyArt},
    {"isometric", {0x1E2A3A, 0x36506E, 0x4D96FF, 0x6BCB77, 0xFF6B6B}, 20.0f, paintIsometric},
    {"line-art", {0xF5F0E6, 0x1A1A1A, 0xE8B4A0, 0x1A1A1A, 0x1A1A1A}, 0.0f, paintLineArt},
    {"low-poly", {0x0F2027, 0x2C5364, 0x7A6A8A, 0xF4A261, 0xE76F51}, 20.0f, paintLowPoly},
    {"modeling-compound", {0xF6E7D8, 0xFF8C69, 0x6EC6CA, 0xFFD166, 0x9B8CE8}, 25.0f, paintModelingCompound},
    {"neon-punk", {0x0B0221, 0x3A0F5C, 0xFF2E88, 0x22E4F2, 0xFFD23F}, 15.0f, paintNeonPunk},
    {"origami", {0xEDE6DB, 0xE63946, 0x457B9D, 0xF4A261, 0x2A9D8F}, 20.0f, paintOrigami},
    {"photographic", {0x3B6EA8, 0xF2C6A0, 0x1F2A24, 0x5C6F7E, 0xFFE9B8}, 12.0f, paintPhotographic},
    {"pixel-art", {0x29366F, 0x94B0C2, 0x5D275D, 0x38B764, 0xFFCD75}, 20.0f, paintPixelArt},
}};

} // namespace

std::span<const StyleEntry> styleCatalog()
{
    // The span views a constant array with static storage, so it stays valid for the life of the
    // program.
    return catalog;
}

const StyleEntry *findStyle(const QString &identifier)
{
    // A linear search in which the first exact, case-sensitive match wins; the empty identifier
    // finds the no-style entry, and any other identifier returns nullptr.
    for (const StyleEntry &entry : catalog) {
        if (identifier == QLatin1StringView(entry.identifier)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace artgen
