/*
 * Checks how Fonts turns the app's font names into installed faces: each name gives an Inter face
 * of the matching weight at a pixel size, Arabic falls back to Noto Sans Arabic with a weight
 * chosen to match the Latin, the system font and the application default are Inter, and unknown
 * names or a failed load give the default QFont. Fonts::load must succeed before the lookups; the
 * fixture calls it before every test, because the last test calls it on an empty directory, after
 * which even known names fall back. The faces are read from text layouts, which report the font
 * that really drew each glyph run, including fallbacks.
 */
#include "Platform/UI/Theme/Fonts.h"

#include "PrintTo.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The families whose glyphs draw `text` in `font`, sorted.
QStringList familiesDrawing(const QString &text, const QFont &font)
{
    // glyphRuns only has runs after beginLayout, createLine and endLayout; each run carries the
    // raw font that drew it, so fallback fonts show up here.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    // Sorting and then removing duplicates turns several runs in one family into a single entry
    // that can be compared with a fixed list.
    families.sort();
    families.removeDuplicates();
    return families;
}

class FontsTest : public testing::Test
{
protected:
    // Reloaded before every test, so a failed load in one test does not leak into the next.
    void SetUp() override { ASSERT_TRUE(Fonts::load()) << "fonts-inter and fonts-noto-core are installed"; }
};

} // namespace

TEST_F(FontsTest, EveryAppNameGivesItsInterWeightAtItsSizeInPixels)
{
    const struct
    {
        const char *name;
        int weight;
        const char *style;
    } cases[] = {
        {"ApercuPro-Light", QFont::Light, "Light"},
        {"ApercuPro-Regular", QFont::Normal, "Regular"},
        {"ApercuPro-Medium", QFont::Medium, "Medium"},
        {"ApercuPro-Bold", QFont::Bold, "Bold"},
    };
    // QRawFont::fromFont resolves the face that is actually used, not just the family that was
    // asked for.
    for (const auto &c : cases) {
        const QFont font = Fonts::font(QLatin1String(c.name), 16);
        const QRawFont drawn = QRawFont::fromFont(font);
        EXPECT_EQ(drawn.familyName(), QStringLiteral("Inter")) << c.name;
        EXPECT_EQ(drawn.styleName(), QLatin1String(c.style)) << c.name;
        // QFontInfo reports the weight of the matched face, not the requested one.
        EXPECT_EQ(QFontInfo(font).weight(), c.weight) << c.name;
        EXPECT_EQ(font.pixelSize(), 16) << c.name;
    }
}

// Arabic is drawn by Noto Sans Arabic, whose regular strokes are thinner than Inter
// Medium's: the medium name draws Arabic in the bold face, as heavy as the Latin beside it.
TEST_F(FontsTest, ArabicTextIsDrawnWithNotoSansArabicInTheFaceThatMatchesTheLatinWeight)
{
    const QString arabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627");
    const struct
    {
        const char *name;
        const char *arabicStyle;
    } cases[] = {
        {"ApercuPro-Light", "Regular"},
        {"ApercuPro-Regular", "Regular"},
        {"ApercuPro-Medium", "Bold"},
        {"ApercuPro-Bold", "Bold"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = Fonts::font(QLatin1String(c.name), 14);
        // Latin and Arabic in one line give at least two glyph runs, so the Latin and the fallback
        // faces can be compared in the same layout.
        QTextLayout layout(QStringLiteral("Hello ") + arabic, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList latinStyles;
        QStringList arabicFaces;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            // Runs in Inter are the Latin part; every other run is the fallback face that drew the
            // Arabic.
            if (face.familyName() == QStringLiteral("Inter")) {
                latinStyles << face.styleName();
            } else {
                arabicFaces << face.familyName() + u'/' + face.styleName();
                // The face is Noto Sans Arabic's own: it has the Arabic letters.
                EXPECT_TRUE(face.supportsCharacter(arabic.at(0)));
            }
        }
        // Exactly one non-Inter face must draw the Arabic, in the style from the case table.
        ASSERT_EQ(arabicFaces.size(), 1) << testing::PrintToString(arabicFaces);
        EXPECT_TRUE(arabicFaces.first().endsWith(u'/' + QLatin1String(c.arabicStyle)))
            << arabicFaces.first().toStdString();
        // The Latin part must also be drawn in a single Inter style.
        EXPECT_EQ(latinStyles.size(), 1);
    }
    // Arabic text alone, with the regular name, must be drawn only by Noto Sans Arabic.
    EXPECT_EQ(familiesDrawing(arabic, Fonts::font(QStringLiteral("ApercuPro-Regular"), 14)),
              QStringList{QStringLiteral("Noto Sans Arabic")});
}

TEST_F(FontsTest, TheSystemFontIsTheAppsSansAndTheDefaultOfWhatSetsNoFont)
{
    const QFont bold = Fonts::systemFont(17, QFont::Bold);
    EXPECT_EQ(QRawFont::fromFont(bold).familyName(), QStringLiteral("Inter"));
    EXPECT_EQ(QRawFont::fromFont(bold).styleName(), QStringLiteral("Bold"));
    EXPECT_EQ(bold.pixelSize(), 17);
    EXPECT_EQ(familiesDrawing(QStringLiteral("\u062A\u0646\u0628\u064A\u0647"), Fonts::systemFont(13)),
              QStringList{QStringLiteral("Noto Sans Arabic")});

    // A plain label, as Qt's own dialogs are made of.
    const QLabel plain(QStringLiteral("Look in:"));
    EXPECT_EQ(QFontInfo(plain.font()).family(), QStringLiteral("Inter"));
    // Rounded because pixelSize is a whole number and defaultSystemFontSize is compared at that
    // precision.
    EXPECT_EQ(plain.font().pixelSize(), qRound(Fonts::defaultSystemFontSize));
    EXPECT_EQ(familiesDrawing(QStringLiteral("\u0627\u0644\u0628\u062D\u062B"), plain.font()),
              QStringList{QStringLiteral("Noto Sans Arabic")});
}

TEST_F(FontsTest, AnUnknownNameOrAMissingFileFallsBackToTheDefaultFont)
{
    const QFont unknown = Fonts::font(QStringLiteral("ApercuPro-Heavy"), 12);
    // QFont() is the default font, so an unknown name keeps the default families but still gets
    // the requested pixel size.
    EXPECT_EQ(unknown.families(), QFont().families());
    EXPECT_EQ(unknown.pixelSize(), 12);

    const QTemporaryDir empty;
    // A directory without font files makes load fail; the next lookup falls back even for a name
    // that worked before.
    EXPECT_FALSE(Fonts::load({empty.path()}));
    const QFont missing = Fonts::font(QStringLiteral("ApercuPro-Bold"), 12);
    EXPECT_EQ(missing.families(), QFont().families());
    EXPECT_EQ(missing.pixelSize(), 12);
}
