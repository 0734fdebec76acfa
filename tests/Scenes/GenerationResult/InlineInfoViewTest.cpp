/*
 * Checks InlineInfoView's one-line layout: the title at the leading edge and the value at the
 * trailing edge, with its text drawn against that edge. It also checks that a long value is cut
 * with an ellipsis, that a minimum width is kept for the value beside a long title, and that the
 * title is measured again when its text or font changes. Rows sit in a RowStack 345 wide unless a
 * test picks another width. Heights are compared with lineHeight and the labels' own font metrics
 * rather than fixed numbers.
 */
#include "Scenes/GenerationResult/InfoRows/InlineInfoView.h"

#include "InfoRowTest.h"
#include "Scenes/GenerationResult/InfoRows/InfoRowLayout.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QFontInfo>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The columns a label's drawn text covers, in its own coordinates.
struct Ink
{
    // Both stay at -1 when no column holds a visible pixel, which callers check before using them.
    int left = -1;
    int right = -1;
};

Ink inkOf(QWidget *label)
{
    // Only the label's own drawing, without the window's background behind it.
    QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // Rendering into a transparent image keeps alpha at zero wherever the label draws nothing.
    label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    Ink ink;
    // A column counts as inked once any pixel in it has alpha above zero, so left ends at the
    // first such column and right at the last.
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (qAlpha(drawn.pixel(x, y)) > 0) {
                ink.left = ink.left < 0 ? x : ink.left;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

// The height of one line of a label's text.
int lineHeight(const QLabel *label)
{
    // Flag 0 means no wrapping, and the 1000 × 1000 box holds one unwrapped line; "Ag" spans both
    // ascender and descender.
    return label->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, u"Ag"_s).height();
}

class InlineInfoViewTest : public InfoRowTest
{};

} // namespace

TEST_F(InlineInfoViewTest, ShowsTheValueOnOneLineAtTheTrailingEndAlignedToIt)
{
    // Digits and Latin letters read left to right even in an Arabic interface; they
    // still go to the trailing side.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        RowStack host(direction);
        auto *row = host.add(new InlineInfoView({u"Size"_s, u"1024 x 1024"_s}));
        const QRect title = row->titleLabel()->geometry();
        const QRect value = row->selectionLabel()->geometry();
        const bool mirrored = direction == Qt::RightToLeft;

        EXPECT_EQ(row->width(), pageWidth);
        // One line tall: the taller of the two labels' lines.
        EXPECT_EQ(row->height(), std::max(lineHeight(row->titleLabel()), lineHeight(row->selectionLabel())));
        EXPECT_EQ(row->titleLabel()->height(), lineHeight(row->titleLabel()));
        EXPECT_EQ(row->selectionLabel()->shownText(), u"1024 x 1024"_s);
        // The two labels share the whole width with only the spacing between them.
        EXPECT_EQ(title.width() + InfoRowLayout::spacing + value.width(), pageWidth);
        // In right to left the title's leading edge is its right one, at column 344 of the
        // 345-wide row.
        EXPECT_EQ(mirrored ? title.right() : title.left(), mirrored ? pageWidth - 1 : 0);
        EXPECT_EQ(mirrored ? value.left() : value.right(), mirrored ? 0 : pageWidth - 1);

        const Ink ink = inkOf(row->selectionLabel());
        ASSERT_GE(ink.left, 0) << "nothing drawn";
        // Measured from each edge of the label to the ink; in right to left the trailing edge is
        // column 0, so the gap there is ink.left.
        const int trailingGap = mirrored ? ink.left : value.width() - 1 - ink.right;
        const int leadingGap = mirrored ? value.width() - 1 - ink.right : ink.left;
        EXPECT_LE(trailingGap, 3) << "ink " << ink.left << "–" << ink.right << " in " << value.width();
        // More than half the label blank on the leading side shows the text is pushed to the
        // trailing end, not just spread across the label.
        EXPECT_GT(leadingGap, value.width() / 2) << "ink " << ink.left << "–" << ink.right;
    }
}

TEST_F(InlineInfoViewTest, CutsALongValueButNeverTheTitle)
{
    const QString value = u"Cinematic photograph, golden hour light, "_s.repeated(5);
    RowStack host;
    auto *row = host.add(new InlineInfoView({u"Style"_s, value}));
    InsettedLabel *title = row->titleLabel();
    TruncatingLabel *selection = row->selectionLabel();

    // The title is wide enough for its whole word, so all the cutting happens in the value.
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(u"Style"_s));
    EXPECT_EQ(title->height(), lineHeight(title));
    EXPECT_EQ(selection->geometry().left(), title->geometry().right() + 1 + InfoRowLayout::spacing);
    EXPECT_EQ(selection->geometry().right(), pageWidth - 1);
    const QString shown = selection->shownText();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    // chopped(1) drops the ellipsis; what remains must be a prefix of the value, so only the end
    // is cut.
    EXPECT_TRUE(value.startsWith(shown.chopped(1))) << shown.toStdString();
    // The cut text with its ellipsis still fits the label's width.
    EXPECT_LE(selection->fontMetrics().horizontalAdvance(shown), selection->width());
    EXPECT_EQ(row->height(), std::max(lineHeight(title), lineHeight(selection)));
}

TEST_F(InlineInfoViewTest, KeepsFiftyPointsForTheValueBesideATitleTooLongForTheRow)
{
    const int width = 200;
    RowStack host(Qt::LeftToRight, width);
    auto *row = host.add(new InlineInfoView({u"Reference picture strength of the artwork"_s, u"8"_s}));
    const QRect title = row->titleLabel()->geometry();
    const QRect value = row->selectionLabel()->geometry();

    // In a 200-wide row the value gets exactly its minimum width at the trailing edge, and the
    // title the remaining 200 minus spacing minus that minimum.
    EXPECT_EQ(value.width(), InlineInfoView::selectionMinimumWidth);
    EXPECT_EQ(value.right(), width - 1);
    EXPECT_EQ(title.width(), width - InfoRowLayout::spacing - InlineInfoView::selectionMinimumWidth);
    // The title wraps instead, and the value stays centred against it.
    EXPECT_GT(title.height(), lineHeight(row->titleLabel()));
    EXPECT_EQ(row->height(), title.height());
    // One pixel of tolerance between the centres, for rounding when the heights are halved.
    EXPECT_LE(std::abs(value.center().y() - title.center().y()), 1)
        << testing::PrintToString(value) << " beside " << testing::PrintToString(title);
    EXPECT_EQ(row->selectionLabel()->shownText(), u"8"_s);
}

TEST_F(InlineInfoViewTest, ATitleGivenNewTextOrFontIsMeasuredAgain)
{
    RowStack host(Qt::LeftToRight);
    auto *row = host.add(new InlineInfoView({u"Size"_s, u"1024 x 1024"_s}));
    QLabel *title = row->titleLabel();
    // Measured each time from the title's current font and text, so it follows both changes.
    const auto fits = [title] {
        return title->width() >= title->fontMetrics().horizontalAdvance(title->text());
    };
    title->setText(u"Size of the picture"_s);
    // Lets posted events run, since the new width need not be applied by the time setText returns.
    EXPECT_TRUE(QTest::qWaitFor(fits)) << title->width();
    QFont larger = title->font();
    // Half again the pixel size the font actually resolved to, so the text becomes wider than
    // before.
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 3 / 2);
    title->setFont(larger);
    EXPECT_TRUE(QTest::qWaitFor(fits)) << title->width();
}
