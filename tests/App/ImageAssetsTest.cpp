/*
 * Checks the image assets: every SVG in the icons resource draws something at the asked size,
 * drawn images are kept and handed out again per name, size and ratio from any thread, an unknown
 * name gives a null image, and tinting, style tiles and first-launch pictures keep their shape and
 * size. A size is in points and is scaled by the ratio, so 30×30 at 2.0 gives a 60×60 pixel image.
 */
#include "Platform/UI/Images/ImageAssets.h"

#include "PrintTo.h"
#include "Records/Style.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentMap>
#include <gtest/gtest.h>

// Every icon file draws (a file that is no valid SVG, a merge left half done, draws
// nothing), and the shell's icons are among them.
TEST(ImageAssets, DrawsEveryIconAtTheAskedSize)
{
    QStringList names;
    for (const QString &file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")})) {
        // Dropping the four characters of ".svg" leaves the name that `ImageAssets::image` takes.
        names << file.chopped(4);
    }
    for (const char *name :
         {"navBarBack", "navBarCancel", "navBarDelete", "navBarFeedback", "settings", "navBarVesk",
          "generateTabIcon", "inspirationTabIcon", "myArtTabIcon", "copyText", "boldTick", "close",
          "sendButton", "stepperMinus", "stepperPlus", "more"}) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    }
    for (const QString &name : std::as_const(names)) {
        const QImage icon = ImageAssets::image(name, QSize(30, 30), 2.0);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        // 30×30 points at ratio 2.0 is 60×60 pixels.
        EXPECT_EQ(icon.size(), QSize(60, 60)) << name.toStdString();
        // Something is drawn: not every pixel is transparent.
        bool drawn = false;
        // The scan stops at the first pixel with any alpha; an empty image is scanned through all
        // 3600 pixels.
        for (int y = 0; y < icon.height() && !drawn; ++y) {
            for (int x = 0; x < icon.width() && !drawn; ++x) {
                drawn = qAlpha(icon.pixel(x, y)) > 0;
            }
        }
        EXPECT_TRUE(drawn) << name.toStdString();
    }
}

TEST(ImageAssets, DrawsAnIconOnceForEachSizeAndRatioOnAnyThread)
{
    const QString close = QStringLiteral("close");
    const QImage first = ImageAssets::image(close, QSize(24, 24), 2.0);
    // An equal cache key means the same kept image data, not a second drawing.
    EXPECT_EQ(ImageAssets::image(close, QSize(24, 24), 2.0).cacheKey(), first.cacheKey())
        << "kept, not drawn again";
    // What a caller does with its copy stays with it.
    QImage painted = ImageAssets::image(close, QSize(24, 24), 2.0);
    // QImage is implicitly shared, so filling detaches the caller's copy and leaves the kept image
    // as it was.
    painted.fill(Qt::red);
    EXPECT_EQ(ImageAssets::image(close, QSize(24, 24), 2.0), first);

    const struct
    {
        const char *name;
        QSize size;
        qreal ratio;
    } others[] = {{"close", {24, 24}, 1.0}, {"close", {30, 30}, 2.0}, {"more", {24, 24}, 2.0}};
    for (const auto &other : others) {
        const QImage icon = ImageAssets::image(QLatin1String(other.name), other.size, other.ratio);
        // {24,24} at 1.0 is 24×24 pixels; {30,30} at 2.0 is 60×60.
        EXPECT_EQ(icon.size(), other.size * other.ratio) << other.name;
        EXPECT_EQ(icon.devicePixelRatio(), other.ratio) << other.name;
        EXPECT_NE(icon, first) << other.name;
    }

    // Workers asking at once get the same pictures.
    QList<int> sizes;
    for (int i = 0; i < 64; ++i) {
        // Sixty-four requests over eight sides, 16 to 23, so each size is asked for eight times at
        // once.
        sizes << 16 + i % 8;
    }
    const QList<QImage> drawn = QtConcurrent::blockingMapped(
        sizes, [&close](int side) { return ImageAssets::image(close, QSize(side, side), 2.0); });
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(drawn.at(i), ImageAssets::image(close, QSize(sizes.at(i), sizes.at(i)), 2.0))
            << sizes.at(i);
    }
}

TEST(ImageAssets, AMissingNameGivesNoPicture)
{
    EXPECT_FALSE(ImageAssets::contains(QStringLiteral("noSuchIcon")));
    EXPECT_TRUE(ImageAssets::image(QStringLiteral("noSuchIcon"), QSize(10, 10)).isNull());
    // An empty name gives a null image too, at the default size.
    EXPECT_TRUE(ImageAssets::image(QString()).isNull());
}

TEST(ImageAssets, TintingKeepsTheShapeInOneColour)
{
    const QImage tinted =
        ImageAssets::tinted(ImageAssets::image(QStringLiteral("close"), QSize(24, 24)), Qt::red);
    const QRgb centre = tinted.pixel(12, 12);
    EXPECT_GT(qAlpha(centre), 0);
    EXPECT_EQ(qRed(centre), qAlpha(centre));
    EXPECT_EQ(qGreen(centre), 0);
    // Column 0 of row 12 lies outside the close shape and must stay fully transparent.
    EXPECT_TRUE(qAlpha(tinted.pixel(0, 12)) == 0) << "outside the shape stays clear";
}

TEST(ImageAssets, EverySelectableStyleHasItsPaintedTile)
{
    for (const Style &style : Style::selectableStyles()) {
        // Without a size the tile comes at its own size, 256×336, for each style.
        const QImage tile = ImageAssets::image(style.caseName());
        EXPECT_EQ(tile.size(), QSize(256, 336)) << style.caseName().toStdString();
    }
    // Tiles of different styles are different pictures.
    EXPECT_NE(ImageAssets::image(QStringLiteral("cinematic")), ImageAssets::image(QStringLiteral("anime")));
}

TEST(ImageAssets, FirstLaunchPicturesFillTheirFramesWithoutBands)
{
    // A letterbox is pure black from edge to edge; a dark sky or ground is not.
    const auto isBand = [](const QImage &picture, int y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & RGB_MASK) != 0) {
                return false;
            }
        }
        return true;
    };
    for (const char *name : {"getStartedBackground", "tutorialStep1", "tutorialStep2", "tutorialStep3"}) {
        const QImage picture = ImageAssets::image(QLatin1String(name));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.size(), QSize(786, 800)) << name;
        // Only the first and last rows are checked, where a letterbox would begin.
        EXPECT_FALSE(isBand(picture, 0)) << name << ": a band across its top";
        EXPECT_FALSE(isBand(picture, picture.height() - 1)) << name << ": a band across its bottom";
    }
}
