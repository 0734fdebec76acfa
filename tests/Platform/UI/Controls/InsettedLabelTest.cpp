#include "Platform/UI/Controls/InsettedLabel.h"

#include "InkColumns.h"
#include "Platform/UI/Theme/Fonts.h"
#include "PrintTo.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr qreal spacing = 2.5;

// The width of `text` set without spacing, as a text layout measures it.
qreal plainWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.lineAt(0).naturalTextWidth();
}

class InsettedLabelTest : public testing::Test
{
protected:
    InsettedLabelTest() { label.setFont(Fonts::font(QStringLiteral("ApercuPro-Bold"), 14)); }

    static void SetUpTestSuite() { Fonts::load(); }

    InsettedLabel label;
};

} // namespace

TEST_F(InsettedLabelTest, InsetsAddToTheSizeAndMoveTheText)
{
    label.setText(QStringLiteral("GET"));
    const QSize plain = label.sizeHint();
    label.setEdgeInsets(QMargins(12, 4, 8, 6));
    EXPECT_EQ(label.sizeHint(), plain + QSize(20, 10));
    EXPECT_EQ(label.contentsRect(), label.rect().adjusted(12, 4, -8, -6));
}

TEST_F(InsettedLabelTest, KeepsInsetsWiderThanItselfWhenShown)
{
    // A label not laid out yet is smaller than its insets when it is first polished.
    QWidget parent;
    auto *child = new InsettedLabel(&parent);
    child->setText(QStringLiteral("GET"));
    child->resize(40, 20);
    child->setEdgeInsets(QMargins(64, 0, 64, 0));

    parent.show();
    child->resize(300, 20);

    EXPECT_EQ(child->edgeInsets(), QMargins(64, 0, 64, 0));
    EXPECT_EQ(child->contentsRect(), child->rect().adjusted(64, 0, -64, 0));
}

TEST_F(InsettedLabelTest, SpacesEveryCharacterButTheLast)
{
    // Characters are what a reader sees as one: a letter with a combining accent, or an
    // emoji with its skin tone, counts once, and so does a word whose letters join.
    const struct
    {
        const char *name;
        QString text;
        int spacedCharacters;
    } cases[] = {
        {"three letters", QStringLiteral("GET"), 2},
        {"one letter", QStringLiteral("G"), 0},
        {"combining accent", QStringLiteral("e\u0301te\u0301"), 2},
        {"emoji with a skin tone first", QStringLiteral("\U0001F44D\U0001F3FDok"), 2},
        {"emoji with a skin tone last", QStringLiteral("ok\U0001F44D\U0001F3FD"), 2},
        {"Arabic, whose letters join: none", QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), 0},
        {"Arabic lam-alef, one glyph for two letters", QStringLiteral("\u0644\u0627\u0645"), 0},
        {"an Arabic word after a Latin one: between words and Latin letters",
         QStringLiteral("OK \u0645\u0631\u062D\u0628\u0627"), 3},
    };
    label.setEdgeInsets(QMargins(10, 0, 10, 0));
    label.setLetterSpacing(spacing);
    for (const auto &c : cases) {
        label.setText(c.text);
        const qreal expected = plainWidth(c.text, label.font()) + c.spacedCharacters * spacing + 20;
        EXPECT_EQ(label.sizeHint().width(), int(std::ceil(expected))) << c.name;
    }
}

TEST_F(InsettedLabelTest, KeepsItsSpacingWhenTheTextChangesAndLeavesEmptyTextAlone)
{
    label.setEdgeInsets(QMargins(6, 6, 6, 6));
    const QSize empty = label.sizeHint();
    label.setLetterSpacing(spacing);
    EXPECT_EQ(label.sizeHint(), empty) << "no text, no spacing";

    label.setText(QStringLiteral("GET"));
    const qreal expected = plainWidth(QStringLiteral("GET"), label.font()) + 2 * spacing + 12;
    EXPECT_EQ(label.sizeHint().width(), int(std::ceil(expected)));
}

// Each wrapped line hangs on the interface's leading side, whichever way its text runs:
// English in an Arabic interface is flush right, Arabic in an English one flush left.
TEST_F(InsettedLabelTest, WrappedLinesAlignByTheInterfaceNotByTheirText)
{
    const QString english = QStringLiteral("Misty mountain mornings with long shadows and a lake");
    const QString arabic = QStringLiteral("صباح ضبابي في الجبال مع ظلال طويلة وبحيرة هادئة");
    const struct
    {
        Qt::LayoutDirection interface;
        QString text;
    } cases[] = {
        {Qt::RightToLeft, english},
        {Qt::LeftToRight, arabic},
        {Qt::RightToLeft, arabic},
        {Qt::LeftToRight, english},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) +
                     (c.interface == Qt::RightToLeft ? " right to left" : ""));
        label.setLayoutDirection(c.interface);
        label.setWordWrap(true);
        label.setText(c.text);
        label.resize(160, label.heightForWidth(160));
        QImage picture(label.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);

        // The ink of each line (rows of ink between empty rows), from its leading edge.
        QList<int> gaps;
        int inkStart = -1;
        int inkEnd = -1;
        const auto endLine = [&] {
            if (inkStart >= 0) {
                gaps << (c.interface == Qt::RightToLeft ? picture.width() - 1 - inkEnd : inkStart);
            }
            inkStart = inkEnd = -1;
        };
        for (int y = 0; y < picture.height(); ++y) {
            bool rowHasInk = false;
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) > 0) {
                    rowHasInk = true;
                    inkStart = inkStart < 0 ? x : std::min(inkStart, x);
                    inkEnd = std::max(inkEnd, x);
                }
            }
            if (!rowHasInk) {
                endLine();
            }
        }
        endLine();
        ASSERT_GE(gaps.size(), 2) << "the text wraps";
        for (int gap : std::as_const(gaps)) {
            EXPECT_LE(gap, 3);
        }
    }
}

// A one-line label keeps one line whatever its text holds: line breaks read as spaces,
// and a text too long for the label ends in "…".
TEST_F(InsettedLabelTest, OneLineLabelShowsItsLineBreaksAsSpaces)
{
    InsettedLabel reference;
    reference.setFont(label.font());
    reference.setText(QStringLiteral("A lighthouse on a cliff storm clouds"));
    const QString breaks[] = {QStringLiteral("\n"), QStringLiteral("\r\n"), QString(QChar::LineSeparator),
                              QString(QChar::ParagraphSeparator)};
    for (const QString &lineBreak : breaks) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        label.setText(QStringLiteral("A lighthouse on a cliff") + lineBreak + QStringLiteral("storm clouds"));
        EXPECT_EQ(label.sizeHint(), reference.sizeHint());
        label.resize(label.sizeHint());
        EXPECT_EQ(label.shownText(), reference.text());
        label.resize(label.sizeHint().width() / 2, label.sizeHint().height());
        EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026))) << label.shownText().toStdString();
        EXPECT_TRUE(label.shownText().startsWith(QStringLiteral("A light")));
    }
}

// Drawn at the size it asks for, a label loses no ink: the rows it inks are those the
// same text inks with all the room it wants, Arabic dots below the baseline included.
TEST_F(InsettedLabelTest, KeepsTheInkOfEveryGlyphInsideItsBox)
{
    const auto inkRows = [](const QImage &picture) {
        int rows = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            rows += std::any_of(line, line + picture.width(), [](QRgb pixel) { return qAlpha(pixel) > 0; });
        }
        return rows;
    };
    const QString texts[] = {QStringLiteral("مجموعتي"), QStringLiteral("Regenerate"),
                             QStringLiteral("ثعلب في\nالثلج"), QStringLiteral("إعادة الإنشاء")};
    for (const bool wraps : {false, true}) {
        for (const QString &text : texts) {
            SCOPED_TRACE(testing::PrintToString(text) + (wraps ? " wrapping" : ""));
            label.setFont(Fonts::font(QStringLiteral("ApercuPro-Medium"), 32));
            label.setWordWrap(wraps);
            label.setText(text);
            label.resize(label.sizeHint().width(),
                         wraps ? label.heightForWidth(label.sizeHint().width()) : label.sizeHint().height());
            QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::transparent);
            label.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

            QImage whole(label.width() + 200, label.height() + 200, QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            {
                QPainter painter(&whole);
                painter.setFont(label.font());
                painter.setPen(Qt::white);
                const QString drawn = wraps ? text : label.shownText();
                painter.drawText(QRect(QPoint(100, 100), label.size()),
                                 Qt::AlignCenter | Qt::TextDontClip |
                                     (wraps ? Qt::TextWordWrap : Qt::TextSingleLine),
                                 drawn);
            }
            EXPECT_GE(inkRows(shown), inkRows(whole));
        }
    }
}

TEST_F(InsettedLabelTest, MeasuresAgainAfterEveryChangeThatMovesItsText)
{
    const struct
    {
        const char *change;
        std::function<void(InsettedLabel &)> apply;
    } changes[] = {
        {"a longer text",
         [](InsettedLabel &l) { l.setText(QStringLiteral("A paper boat on a long and rainy street")); }},
        {"a larger font",
         [](InsettedLabel &l) { l.setFont(Fonts::font(QStringLiteral("ApercuPro-Bold"), 22)); }},
        {"wider insets", [](InsettedLabel &l) { l.setEdgeInsets(QMargins(12, 9, 12, 9)); }},
        {"word wrap off", [](InsettedLabel &l) { l.setWordWrap(false); }},
        {"letter spacing", [](InsettedLabel &l) { l.setLetterSpacing(spacing); }},
        {"an indent", [](InsettedLabel &l) { l.setIndent(20); }},
    };
    const int widths[] = {40, 90, 300};
    const auto start = [](InsettedLabel &l) {
        l.setFont(Fonts::font(QStringLiteral("ApercuPro-Bold"), 14));
        l.setWordWrap(true);
        l.setText(QStringLiteral("A paper boat"));
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.change);
        InsettedLabel measured;
        start(measured);
        for (const int width : widths) {
            measured.heightForWidth(width);
        }
        measured.sizeHint();
        c.apply(measured);

        InsettedLabel fresh;
        start(fresh);
        c.apply(fresh);
        EXPECT_EQ(measured.sizeHint(), fresh.sizeHint());
        for (const int width : widths) {
            EXPECT_EQ(measured.heightForWidth(width), fresh.heightForWidth(width)) << width;
        }
    }
}

// Captions under pictures of one row stand on one baseline whatever their texts: a
// caption cut with "…", one of a prompt written on two lines and a short one alike.
TEST_F(InsettedLabelTest, OneLineLabelsOfOneSizeShareTheirBaseline)
{
    const QString captions[] = {
        QStringLiteral("A lighthouse on a basalt cliff at dusk, storm clouds rolling in"),
        QStringLiteral("A fox curled up in fresh snow"),
        QStringLiteral("A lighthouse on a cliff\nstorm clouds rolling in"),
        QStringLiteral("Neon noodle bar on a rainy night"),
        QStringLiteral("Art"),
    };
    // The lowest row the first letter inks: each caption starts with a letter that
    // stands on the baseline.
    const auto baselineRow = [](const QString &text) {
        InsettedLabel caption;
        caption.setFont(Fonts::font(QStringLiteral("ApercuPro-Medium"), 14));
        caption.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        caption.setEdgeInsets(QMargins(0, 8, 0, 0));
        caption.setText(text);
        caption.resize(160, 30);
        QImage picture(caption.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        caption.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = picture.height() - 1; y >= 0; --y) {
            for (int x = 0; x < 6; ++x) {
                if (qAlpha(picture.pixel(x, y)) > 128) {
                    return y;
                }
            }
        }
        return -1;
    };
    const int first = baselineRow(captions[0]);
    ASSERT_GT(first, 0);
    for (const QString &caption : captions) {
        EXPECT_EQ(baselineRow(caption), first) << caption.toStdString();
    }
}

// A one-line label that adjusts its font size shows a text too long for it whole, in a
// smaller font that fits its width, where another label cuts it with "…". It still asks
// for the room of the text at its full size.
TEST_F(InsettedLabelTest, AdjustingItsFontSizeFitsTheWholeLineInsteadOfCuttingIt)
{
    const QString text = QStringLiteral("English (United Kingdom)");
    label.setText(text);
    const QSize fullSize = label.sizeHint();
    const struct
    {
        const char *name;
        bool adjusts;
        int width;
        bool shrinks;
    } cases[] = {
        {"room to spare", true, fullSize.width() + 40, false},
        {"just enough room", true, fullSize.width(), false},
        {"two thirds of the room", true, fullSize.width() * 2 / 3, true},
        {"a third of the room", true, fullSize.width() / 3, true},
        {"not adjusting: cut", false, fullSize.width() / 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        label.setAdjustsFontSizeToFitWidth(c.adjusts);
        label.resize(c.width, fullSize.height());
        EXPECT_EQ(label.sizeHint(), fullSize);

        const QFont shown = label.shownFont();
        EXPECT_EQ(shown.pixelSize() < label.font().pixelSize(), c.shrinks) << shown.pixelSize();
        if (!c.adjusts) {
            EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
            continue;
        }
        EXPECT_EQ(label.shownText(), text);
        EXPECT_LE(plainWidth(text, shown), c.width);
        if (c.shrinks) {
            // As large as it can be: a size larger would not fit.
            QFont larger = shown;
            larger.setPixelSize(shown.pixelSize() + 1);
            EXPECT_GT(plainWidth(text, larger), c.width);
        }

        // Drawn: the ink stays inside the label and reaches across most of it.
        QImage picture(label.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto [inkLeft, inkRight] = inkColumns(picture);
        EXPECT_LE(inkLeft, 3);
        EXPECT_GE(inkRight, std::min(c.width, fullSize.width()) * 8 / 10);
    }
}
