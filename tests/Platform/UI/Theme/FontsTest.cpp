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
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    families.sort();
    families.removeDuplicates();
    return families;
}

class FontsTest : public testing::Test
{
protected:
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
    for (const auto &c : cases) {
        const QFont font = Fonts::font(QLatin1String(c.name), 16);
        const QRawFont drawn = QRawFont::fromFont(font);
        EXPECT_EQ(drawn.familyName(), QStringLiteral("Inter")) << c.name;
        EXPECT_EQ(drawn.styleName(), QLatin1String(c.style)) << c.name;
        EXPECT_EQ(QFontInfo(font).weight(), c.weight) << c.name;
        EXPECT_EQ(font.pixelSize(), 16) << c.name;
    }
}

TEST_F(FontsTest, ArabicTextIsDrawnWithNotoSansArabic)
{
    const QFont font = Fonts::font(QStringLiteral("ApercuPro-Bold"), 14);
    EXPECT_EQ(familiesDrawing(QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), font),
              QStringList{QStringLiteral("Noto Sans Arabic")});
    EXPECT_EQ(familiesDrawing(QStringLiteral("Hello \u0645\u0631\u062D\u0628\u0627"), font),
              (QStringList{QStringLiteral("Inter"), QStringLiteral("Noto Sans Arabic")}));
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
    EXPECT_EQ(plain.font().pixelSize(), qRound(Fonts::defaultSystemFontSize));
    EXPECT_EQ(familiesDrawing(QStringLiteral("\u0627\u0644\u0628\u062D\u062B"), plain.font()),
              QStringList{QStringLiteral("Noto Sans Arabic")});
}

TEST_F(FontsTest, AnUnknownNameOrAMissingFileFallsBackToTheDefaultFont)
{
    const QFont unknown = Fonts::font(QStringLiteral("ApercuPro-Heavy"), 12);
    EXPECT_EQ(unknown.families(), QFont().families());
    EXPECT_EQ(unknown.pixelSize(), 12);

    const QTemporaryDir empty;
    EXPECT_FALSE(Fonts::load({empty.path()}));
    const QFont missing = Fonts::font(QStringLiteral("ApercuPro-Bold"), 12);
    EXPECT_EQ(missing.families(), QFont().families());
    EXPECT_EQ(missing.pixelSize(), 12);
}
