#include "Platform/UI/Controls/LabelLines.h"

#include "Platform/UI/Theme/Fonts.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

namespace {

const QString longWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");

QString words(const QStringList &lines)
{
    return lines.join(u'|');
}

} // namespace

// Lines break at word boundaries, and inside a word only when that word alone is wider
// than the line: with or without letter spacing, at a phone's and at a tablet's width.
TEST(LabelLines, BreakOnlyTheWordThatNoLineHolds)
{
    Fonts::load();
    const QFont font = Fonts::font(QStringLiteral("ApercuPro-Bold"), 14);
    const QString mixed = QStringLiteral("one two ") + longWord + QStringLiteral(" three four");
    const struct
    {
        QString text;
        QStringList whole; // words no line may cut
        bool cutsTheLongWord;
    } cases[] = {
        {mixed,
         {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")},
         true},
        {QStringLiteral("Misty mountain mornings with long shadows and a lake that mirrors every peak"),
         QStringLiteral("Misty mountain mornings with long shadows and a lake that mirrors every peak")
             .split(u' '),
         false},
        {QStringLiteral("صباح ضبابي في الجبال مع ظلال طويلة وبحيرة هادئة"),
         QStringLiteral("صباح ضبابي في الجبال مع ظلال طويلة وبحيرة هادئة").split(u' '), false},
    };
    for (const auto &c : cases) {
        for (const qreal width : {110.0, 160.0}) {
            for (const qreal spacing : {0.0, 2.5}) {
                SCOPED_TRACE(testing::PrintToString(c.text) + " at " + std::to_string(width) + " spaced " +
                             std::to_string(spacing));
                const QStringList lines = LabelLines(c.text, font, spacing, width).texts();
                ASSERT_GE(lines.size(), 2) << "the text wraps";
                QStringList shown;
                for (const QString &line : lines) {
                    shown += line.split(u' ', Qt::SkipEmptyParts);
                }
                for (const QString &word : c.whole) {
                    EXPECT_TRUE(shown.contains(word))
                        << word.toStdString() << " was cut: " << words(lines).toStdString();
                }
                EXPECT_EQ(!shown.contains(longWord) && c.text.contains(longWord), c.cutsTheLongWord)
                    << words(lines).toStdString();
                if (c.cutsTheLongWord) {
                    EXPECT_EQ(lines.first(), QStringLiteral("one two"))
                        << "the long word starts its own line";
                    EXPECT_EQ(lines.join(QString()).remove(u' '), QString(c.text).remove(u' '));
                }
            }
        }
    }
}

// Letter spacing moves each character along but the last of a line: the letters of a
// word whose letters join (Arabic, Syriac) stay together, as spacing would pull them
// apart, and the space a wrapped line broke at does not count, so spaced lines stand flush.
TEST(LabelLines, SpacingGoesBetweenCharactersThatDoNotJoin)
{
    Fonts::load();
    const QFont font = Fonts::font(QStringLiteral("ApercuPro-Bold"), 14);
    constexpr qreal spacing = 2.5;
    const struct
    {
        QString text;
        int spacings; // how many characters move along
    } cases[] = {
        {QStringLiteral("GET"), 2},      {QStringLiteral("تنزيل"), 0}, {QStringLiteral("GET تنزيل"), 4},
        {QStringLiteral("جرب الآن"), 2}, {QStringLiteral("ܫܠܡܐ"), 0},  {QStringLiteral("تنزيل 24"), 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const qreal plain = LabelLines(c.text, font, 0.0, -1.0).size().width();
        EXPECT_NEAR(LabelLines(c.text, font, spacing, -1.0).size().width(), plain + c.spacings * spacing,
                    1e-6);
    }

    // Two words on lines of their own: each as wide as the word alone.
    for (const QString &text : {QStringLiteral("Made in Vesk"), QStringLiteral("صنع في فيسك")}) {
        SCOPED_TRACE(testing::PrintToString(text));
        const QStringList words = text.split(u' ');
        qreal widest = 0.0;
        for (const QString &word : words) {
            widest = std::max(widest, LabelLines(word, font, spacing, -1.0).size().width());
        }
        const LabelLines wrapped(text, font, spacing, widest + 1.0);
        ASSERT_EQ(wrapped.texts(), words);
        EXPECT_NEAR(wrapped.size().width(), widest, 1e-6);
    }
}
