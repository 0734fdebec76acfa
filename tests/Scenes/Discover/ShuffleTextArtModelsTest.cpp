#include "Scenes/Discover/ShuffleTextArtModels.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A generator that hands out the given words in order and counts what it was asked for.
struct ScriptedWords
{
    QList<quint32> words;
    int drawn = 0;

    RandomWords source()
    {
        return [this] { return words.value(drawn++); };
    }
};

QList<TextToImageUserArtModel> artworks(const QStringList &names)
{
    QList<TextToImageUserArtModel> list;
    for (const QString &name : names) {
        TextToImageUserArtModel artwork;
        artwork.id = QUuid::createUuid();
        artwork.request.textPrompts = {Prompt{name, 1.0}};
        list.append(artwork);
    }
    return list;
}

QStringList namesOf(const QList<TextToImageUserArtModel> &list)
{
    QStringList names;
    for (const TextToImageUserArtModel &artwork : list) {
        names << artwork.request.textPrompts.first().text;
    }
    return names;
}

} // namespace

TEST(ShuffleTextArtModels, ShortListsStayAsTheyAreAndDrawNothing)
{
    for (const QStringList &names : {QStringList{}, QStringList{u"only"_s}}) {
        ScriptedWords script{{1, 2, 3}};
        QList<TextToImageUserArtModel> list = artworks(names);
        shuffleTextArtModels(list, script.source());
        EXPECT_EQ(namesOf(list), names);
        EXPECT_EQ(script.drawn, 0);
    }
}

// Each place in turn, from the front, swaps with the place the drawn offset points at.
TEST(ShuffleTextArtModels, SwapsFrontToBackByTheDrawnOffsets)
{
    const struct
    {
        QList<quint32> words;
        QStringList order;
    } cases[] = {
        {{0, 0, 0}, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {{2, 0, 1}, {u"c"_s, u"b"_s, u"d"_s, u"a"_s}},
        {{3, 2, 1}, {u"d"_s, u"a"_s, u"b"_s, u"c"_s}},
        // A word that is too large for its bound counts from the start again.
        {{7, 5, 3}, {u"d"_s, u"a"_s, u"b"_s, u"c"_s}},
    };
    for (const auto &c : cases) {
        ScriptedWords script{c.words};
        QList<TextToImageUserArtModel> list = artworks({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        shuffleTextArtModels(list, script.source());
        EXPECT_EQ(namesOf(list), c.order) << c.words.first();
        EXPECT_EQ(script.drawn, 3);
    }
}

TEST(ShuffleTextArtModels, OffsetsThatWouldFavourLowValuesAreDrawnAgain)
{
    // 2^32 leaves 1 over when counted in threes: the last word would give offset 0 once
    // more often than the others.
    ScriptedWords unfair{{0xFFFFFFFFu, 0xFFFFFFFFu, 5}};
    EXPECT_EQ(uniformOffset(3, unfair.source()), 2u);
    EXPECT_EQ(unfair.drawn, 3);
    // Counted in fours nothing is left over: every word is fair.
    ScriptedWords fair{{0xFFFFFFFFu}};
    EXPECT_EQ(uniformOffset(4, fair.source()), 3u);
    EXPECT_EQ(fair.drawn, 1);
}

TEST(ShuffleTextArtModels, TheSystemsOrderIsAPermutation)
{
    QStringList names;
    for (int index = 1; index <= 27; ++index) {
        names << QString::number(index);
    }
    QList<TextToImageUserArtModel> list = artworks(names);
    shuffleTextArtModels(list);
    QStringList shuffled = namesOf(list);
    EXPECT_EQ(shuffled.size(), 27);
    shuffled.sort();
    names.sort();
    EXPECT_EQ(shuffled, names);
}
