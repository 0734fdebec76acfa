/*
 * Checks an object that measures one line of text: shown() takes the text, font, room and elide
 * mode, and returns the shown text, its width and its ink extents. One test changes each input
 * after a first call and compares the result with a brand-new instance. The other compares the
 * results with what QFontMetricsF gives directly.
 */
#include "Platform/UI/Controls/MeasuredLine.h"

#include "Platform/UI/Theme/Fonts.h"

#include <QFontMetricsF>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The four inputs to shown(), kept together so that each change below can alter just one of them.
struct Line
{
    QString text;
    QFont font;
    qreal room;
    Qt::TextElideMode mode;
};

Line startingLine()
{
    return {QStringLiteral("A paper boat on a rainy street"),
            Fonts::font(QStringLiteral("ApercuPro-Bold"), 14), 90.0, Qt::ElideRight};
}

} // namespace

// A line measured once and then changed reads as a line measured afresh: no change to the
// text, the font, the room or the eliding leaves the old text, width or ink in place.
TEST(MeasuredLineTest, EveryChangeIsMeasuredAsAFreshLineWouldBe)
{
    const struct
    {
        const char *change;
        // Alters one field of the starting line; the others stay as startingLine() gives them.
        std::function<void(Line &)> apply;
    } changes[] = {
        {"another text", [](Line &l) { l.text = QStringLiteral("A lighthouse at dusk"); }},
        {"a larger font", [](Line &l) { l.font = Fonts::font(QStringLiteral("ApercuPro-Bold"), 22); }},
        {"more room", [](Line &l) { l.room = 400.0; }},
        {"no limit to the room", [](Line &l) { l.room = -1.0; }},
        {"cut in the middle", [](Line &l) { l.mode = Qt::ElideMiddle; }},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.change);
        Line line = startingLine();
        MeasuredLine measured;
        // The first call gives the instance a stored result, so the second call is the one that
        // must notice the change.
        measured.shown(line.text, line.font, line.room, line.mode);
        c.apply(line);
        const MeasuredLine::Shown &shown = measured.shown(line.text, line.font, line.room, line.mode);

        MeasuredLine fresh;
        const MeasuredLine::Shown &expected = fresh.shown(line.text, line.font, line.room, line.mode);
        EXPECT_EQ(shown.text, expected.text);
        EXPECT_EQ(shown.width, expected.width);
        EXPECT_EQ(shown.ink.above(), expected.ink.above());
        EXPECT_EQ(shown.ink.below(), expected.ink.below());
    }
}

TEST(MeasuredLineTest, ElidesToItsRoomAndKeepsTheWholeTextWithoutOne)
{
    const Line line = startingLine();
    const QFontMetricsF metrics(line.font);
    MeasuredLine measured;

    const MeasuredLine::Shown &cut = measured.shown(line.text, line.font, line.room, line.mode);
    EXPECT_EQ(cut.text, metrics.elidedText(line.text, Qt::ElideRight, line.room));
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026)));
    EXPECT_LE(cut.width, line.room);

    // Called without room or mode, the result must be the whole text at its full advance, with no
    // ellipsis.
    const MeasuredLine::Shown &whole = measured.shown(line.text, line.font);
    EXPECT_EQ(whole.text, line.text);
    EXPECT_EQ(whole.width, metrics.horizontalAdvance(line.text));
}
