/*
 * Tests the picture generator's rules. It must list sixteen named styles plus the empty one and
 * render the same pixels for the same recipe. Seed, prompt and style must each change the picture
 * visibly, and the output must have the requested size. Init-picture strength must govern the
 * blend, and invalid recipes must give a null image. A parameterized fixture runs the per-style
 * tests once for each identifier. A mean per-channel difference measures how far two pictures are
 * apart.
 */
#include "ArtGenerator.h"

#include "PrintTo.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

using artgen::ArtGenerator;
using artgen::ArtRecipe;

namespace {

// Builds a recipe with a fixed prompt, seed 42 and a 96×128 size, so each test varies only the
// field it cares about.
ArtRecipe recipe(const QString &style,
                 const QString &prompt = QStringLiteral("a lighthouse on a cliff at dusk"),
                 std::uint64_t seed = 42, int width = 96, int height = 128)
{
    ArtRecipe r;
    r.prompt = prompt;
    r.seed = seed;
    r.style = style;
    r.width = width;
    r.height = height;
    return r;
}

// Mean absolute difference per channel, 0 (identical) to 255.
double difference(const QImage &a, const QImage &b)
{
    // Converting both to RGB32 makes pixel() compare channels the same way whatever format the
    // generator returns; the loops walk the left picture's size, so both pictures must be the same
    // size.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Dividing by three channels per pixel gives the mean: for a 2×1 pair where one pixel differs
    // by 30 in red only, the sum is 30 and the result 30 / 6 = 5.
    return sum / (3.0 * left.width() * left.height());
}

// Visibly different: well above what grain or a small shift would give.
constexpr double visiblyDifferent = 12.0;

// Parameterized by style identifier, including the empty one.
class EveryStyle : public testing::TestWithParam<QString>
{};

// gtest test names take only letters, digits and underscores, so hyphens become underscores and
// the empty style is named none; "neon-punk" becomes neon_punk.
std::string styleName(const testing::TestParamInfo<QString> &info)
{
    return info.param.isEmpty()
               ? "none"
               : QString(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

} // namespace

TEST(ArtGenerator, KnowsTheSixteenAppStylesAndNone)
{
    // After the empty entry the identifiers are in alphabetical order, and the list comparison is
    // order-sensitive.
    const QStringList expected{QString(),
                               QStringLiteral("3d-model"),
                               QStringLiteral("analog-film"),
                               QStringLiteral("anime"),
                               QStringLiteral("cinematic"),
                               QStringLiteral("comic-book"),
                               QStringLiteral("digital-art"),
                               QStringLiteral("enhance"),
                               QStringLiteral("fantasy-art"),
                               QStringLiteral("isometric"),
                               QStringLiteral("line-art"),
                               QStringLiteral("low-poly"),
                               QStringLiteral("modeling-compound"),
                               QStringLiteral("neon-punk"),
                               QStringLiteral("origami"),
                               QStringLiteral("photographic"),
                               QStringLiteral("pixel-art")};
    EXPECT_EQ(ArtGenerator::styleIdentifiers(), expected);
    // Identifiers are matched case-sensitively.
    EXPECT_FALSE(ArtGenerator::isKnownStyle(QStringLiteral("Cinematic")));
}

TEST_P(EveryStyle, SameRecipeGivesTheSamePixels)
{
    const QImage first = ArtGenerator::render(recipe(GetParam()));
    const QImage second = ArtGenerator::render(recipe(GetParam()));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, second);
}

TEST_P(EveryStyle, AnotherSeedOrPromptGivesAVisiblyDifferentPicture)
{
    const QImage base = ArtGenerator::render(recipe(GetParam()));
    // The first call changes only the seed, from 42 to 43; the second changes only the prompt.
    const QImage otherSeed =
        ArtGenerator::render(recipe(GetParam(), QStringLiteral("a lighthouse on a cliff at dusk"), 43));
    const QImage otherPrompt = ArtGenerator::render(recipe(GetParam(), QStringLiteral("a fox in the snow")));
    EXPECT_GT(difference(base, otherSeed), visiblyDifferent);
    EXPECT_GT(difference(base, otherPrompt), visiblyDifferent);
}

TEST_P(EveryStyle, PaintsExactlyTheRequestedSize)
{
    // Square, tall and wide sizes with odd sides catch a generator that rounds to a grid or swaps
    // width and height.
    for (const QSize size : {QSize(64, 64), QSize(77, 200), QSize(200, 77)}) {
        const QImage picture =
            ArtGenerator::render(recipe(GetParam(), QStringLiteral("x"), 1, size.width(), size.height()));
        EXPECT_EQ(picture.size(), size);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, testing::ValuesIn(ArtGenerator::styleIdentifiers()), styleName);

TEST(ArtGenerator, EachStyleLooksUnlikeEveryOther)
{
    const QStringList styles = ArtGenerator::styleIdentifiers();
    QList<QImage> pictures;
    for (const QString &style : styles) {
        pictures << ArtGenerator::render(recipe(style));
    }
    // Each unordered pair is compared once: with 17 styles that is 17 × 16 / 2 = 136 comparisons.
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        for (qsizetype j = i + 1; j < pictures.size(); ++j) {
            EXPECT_GT(difference(pictures[i], pictures[j]), visiblyDifferent)
                << styles[i].toStdString() << " vs " << styles[j].toStdString();
        }
    }
}

TEST(ArtGenerator, InitPictureStrengthDecidesHowMuchOfItIsKept)
{
    // A 40×60 init picture differs in size and aspect from the 96×128 output, so the generator
    // must scale it, and scaledInit is the reference for that.
    QImage init(40, 60, QImage::Format_RGB32);
    init.fill(QColor(200, 30, 40));
    const QImage plain = ArtGenerator::render(recipe(QStringLiteral("anime")));
    const auto withStrength = [&](double strength) {
        ArtRecipe r = recipe(QStringLiteral("anime"));
        r.initImage = init;
        r.initStrength = strength;
        return ArtGenerator::render(r);
    };
    const QImage scaledInit = init.scaled(96, 128);

    // Strength 0 must leave no trace of the init picture, strength 1 must reproduce it almost
    // exactly, and a higher strength must land closer to it than a lower one.
    EXPECT_EQ(withStrength(0.0), plain);
    EXPECT_LT(difference(withStrength(1.0), scaledInit), 1.0);
    EXPECT_LT(difference(withStrength(0.7), scaledInit), difference(withStrength(0.3), scaledInit));
}

TEST(ArtGenerator, RefusesRecipesItCannotPaint)
{
    struct Case
    {
        const char *what;
        ArtRecipe recipe;
    };
    // Each case breaks one rule (unknown style, zero width, a side one past maximumSide, strength
    // above 1) and must be reported invalid and render to a null image.
    ArtRecipe unknownStyle = recipe(QStringLiteral("watercolour"));
    ArtRecipe noWidth = recipe({}, QStringLiteral("x"), 1, 0, 10);
    ArtRecipe tooTall = recipe({}, QStringLiteral("x"), 1, 10, ArtGenerator::maximumSide + 1);
    ArtRecipe strengthAboveOne = recipe({});
    strengthAboveOne.initStrength = 1.5;
    for (const Case &c : {Case{"unknown style", unknownStyle}, Case{"zero width", noWidth},
                          Case{"too tall", tooTall}, Case{"strength above one", strengthAboveOne}}) {
        EXPECT_FALSE(ArtGenerator::isValid(c.recipe)) << c.what;
        EXPECT_TRUE(ArtGenerator::render(c.recipe).isNull()) << c.what;
    }
}
