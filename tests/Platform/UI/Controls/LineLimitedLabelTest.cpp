/*
 * Checks a label that wraps its text onto a capped number of lines. For each case it sets the text
 * and size, reads the lines the label would show, and checks their count, the closing ellipsis and
 * that no line is wider than the label. It then checks the height the label asks for at a given
 * width.
 */
#include "Platform/UI/Controls/LineLimitedLabel.h"

#include "PrintTo.h"

#include <QFontMetricsF>
#include <QtMath>
#include <gtest/gtest.h>

// A title shows on as many lines as it takes, never more than the maximum nor more than
// the label's height holds; what does not fit ends the last line shown in "…".
TEST(LineLimitedLabel, ShowsWhatFitsAndCutsTheLastLine)
{
    LineLimitedLabel label;
    QFont font = label.font();
    font.setPixelSize(12);
    label.setFont(font);
    label.setMaximumLineCount(2);
    // The line height is rounded up to whole pixels, so 2 * line holds exactly two lines, while
    // line + 4 has room for one line but not two.
    const int line = qCeil(QFontMetricsF(font).lineSpacing());
    const QString longTitle = QStringLiteral("Exterior Elevations Illustration of a luxury villa by the sea");
    const struct
    {
        const char *what;
        QString text;
        QSize size;
        int lines;
        bool cut;
    } cases[] = {
        {"a short title on one line", QStringLiteral("Bokeh"), {100, 2 * line}, 1, false},
        {"a long title on two lines, the second cut", longTitle, {100, 2 * line}, 2, true},
        {"room for one line only", longTitle, {100, line + 4}, 1, true},
        {"wide enough for all of it", longTitle, {2000, 2 * line}, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        label.setText(c.text);
        label.resize(c.size);
        const QStringList lines = label.shownLines();
        // ASSERT ends the case before lines.last() is read when the count is wrong, and prints the
        // lines joined by "|".
        ASSERT_EQ(lines.size(), c.lines) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.last().endsWith(u'…'), c.cut);
        for (const QString &shown : lines) {
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(shown), c.size.width());
        }
    }
    label.setText(longTitle);
    EXPECT_EQ(label.heightForWidth(100), qCeil(2 * QFontMetricsF(font).lineSpacing()));
    EXPECT_EQ(label.heightForWidth(2000), qCeil(QFontMetricsF(font).lineSpacing()));
}
