/*
 * Tests reading a JSON list of art recipes from a file. Each entry must yield its output file name
 * and recipe, and a style left out must read as empty. An init picture named in an entry must be
 * loaded. A malformed list must be refused with a non-empty error message. Each case writes its
 * list into a fresh temporary folder.
 */
#include "ArtRecipeList.h"

#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using artgen::ArtRecipeList;

namespace {

// EXPECT rather than ASSERT, since gtest's ASSERT works only in void functions; a failed open is
// recorded but the path is still returned.
QString writeList(const QTemporaryDir &folder, const QByteArray &json)
{
    const QString path = folder.filePath(QStringLiteral("recipes.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    return path;
}

} // namespace

TEST(ArtRecipeList, ReadsEntriesWithTheirInitPictures)
{
    QTemporaryDir folder;
    QImage init(8, 8, QImage::Format_RGB32);
    init.fill(Qt::blue);
    // photo.png is saved next to recipes.json, and the second entry's init name is found there, as
    // the 8×8 size check confirms.
    ASSERT_TRUE(init.save(folder.filePath(QStringLiteral("photo.png"))));
    const QString path = writeList(folder, R"([
        {"file": "a.png", "prompt": "sea", "seed": 7, "style": "cinematic", "width": 30, "height": 40},
        {"file": "b.jpg", "prompt": "hill", "width": 20, "height": 10, "init": "photo.png", "strength": 0.4}
    ])");

    QString error;
    const auto entries = ArtRecipeList::read(path, &error);
    ASSERT_TRUE(entries) << error.toStdString();
    ASSERT_EQ(entries->size(), 2);
    EXPECT_EQ(entries->at(0).file, QStringLiteral("a.png"));
    EXPECT_EQ(entries->at(0).recipe.seed, 7u);
    EXPECT_EQ(entries->at(0).recipe.style, QStringLiteral("cinematic"));
    EXPECT_EQ(QSize(entries->at(0).recipe.width, entries->at(0).recipe.height), QSize(30, 40));
    // The second entry names no style.
    EXPECT_TRUE(entries->at(1).recipe.style.isEmpty());
    EXPECT_EQ(entries->at(1).recipe.initImage.size(), QSize(8, 8));
    EXPECT_DOUBLE_EQ(entries->at(1).recipe.initStrength, 0.4);
}

TEST(ArtRecipeList, ExplainsWhatIsWrongWithABadList)
{
    const struct
    {
        const char *what;
        QByteArray json;
    } cases[] = {
        {"not JSON", "recipes"},
        {"an object, not a list", R"({"file": "a.png"})"},
        {"no file name", R"([{"prompt": "x", "width": 10, "height": 10}])"},
        {"a path, not a file name", R"([{"file": "../a.png", "width": 10, "height": 10}])"},
        {"unknown style", R"([{"file": "a.png", "style": "oil", "width": 10, "height": 10}])"},
        {"no size", R"([{"file": "a.png"}])"},
        {"missing init picture", R"([{"file": "a.png", "width": 10, "height": 10, "init": "none.png"}])"},
    };
    for (const auto &c : cases) {
        // A new folder per case keeps one case's file from being read by the next.
        QTemporaryDir folder;
        QString error;
        EXPECT_FALSE(ArtRecipeList::read(writeList(folder, c.json), &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}
