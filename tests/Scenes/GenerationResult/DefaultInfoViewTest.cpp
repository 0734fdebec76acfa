/*
 * Checks how a title-and-value info row lays out its two labels inside a stacked column. A value
 * hundreds of characters long must wrap in full beneath the title and push the next row down by
 * the column's own spacing. Short texts must stay on one line and hug the leading edge in both
 * layout directions. Rows are hosted in the shared RowStack fixture, whose pageWidth is the
 * reference for every horizontal check.
 */
#include "Scenes/GenerationResult/InfoRows/DefaultInfoView.h"

#include "InfoRowTest.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Scenes/GenerationResult/InfoRows/InfoRowLayout.h"
#include "Scenes/GenerationResult/InfoRows/InlineInfoView.h"

using namespace Qt::StringLiterals;

namespace {

class DefaultInfoViewTest : public InfoRowTest
{};

} // namespace

TEST_F(DefaultInfoViewTest, ShowsAValueOfHundredsOfCharactersInFullBelowTheTitle)
{
    const QString prompt =
        u"A lighthouse on a cliff above a stormy sea at dusk, waves breaking on black rocks, "_s.repeated(6);
    // Guards the premise that the repeated sentence runs past 400 characters, so the value really
    // needs many wrapped lines.
    ASSERT_GT(prompt.size(), 400);
    RowStack host;
    host.stack.setSpacing(24);
    auto *row = host.add(new DefaultInfoView({u"Prompt"_s, prompt}));
    auto *next = host.add(new InlineInfoView({u"Style"_s, u"Anime"_s}));
    const QRect title = row->titleLabel()->geometry();
    InsettedLabel *value = row->selectionLabel();

    // QRect bottoms are inclusive, so bottom() + 1 is the first pixel below the title; the value
    // starts InfoRowLayout::spacing after that.
    EXPECT_EQ(value->geometry().top(), title.bottom() + 1 + InfoRowLayout::spacing);
    EXPECT_EQ(value->width(), pageWidth);
    // The height the prompt needs when word-wrapped at the label's content width, measured in a
    // 100000-pixel-tall box so that height never limits it.
    const QRect needed = value->fontMetrics().boundingRect(QRect(0, 0, value->contentsRect().width(), 100000),
                                                           Qt::TextWordWrap, prompt);
    EXPECT_GT(needed.height(), 10 * value->fontMetrics().height());
    EXPECT_GE(value->contentsRect().height(), needed.height()) << "the text is cut";
    EXPECT_EQ(row->height(), value->geometry().bottom() + 1);
    // The stack's own spacing of 24, set above, separates this row from the next, apart from the
    // spacing inside the row.
    EXPECT_EQ(next->y(), row->geometry().bottom() + 1 + 24);
    // Height follows width: at 200 pixels the prompt wraps into more lines than at the full page
    // width.
    EXPECT_GT(row->heightForWidth(200), row->heightForWidth(pageWidth)) << "a narrower row is higher";
}

TEST_F(DefaultInfoViewTest, StacksShortTextsAtTheLeadingEdge)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        RowStack host(direction);
        auto *row = host.add(new DefaultInfoView({u"Prompt"_s, u"A red fox"_s}));
        const bool mirrored = direction == Qt::RightToLeft;
        for (const QLabel *label :
             {static_cast<QLabel *>(row->titleLabel()), static_cast<QLabel *>(row->selectionLabel())}) {
            const QRect frame = label->geometry();
            // In right-to-left the leading edge is the right one, and right() is inclusive, so it
            // must be pageWidth - 1 rather than 0.
            EXPECT_EQ(mirrored ? frame.right() : frame.left(), mirrored ? pageWidth - 1 : 0)
                << label->text().toStdString();
            // Under half the page width shows that the label sizes to its text instead of
            // stretching across the row.
            EXPECT_LT(frame.width(), pageWidth / 2) << label->text().toStdString();
            // A height equal to heightForWidth at the full width shows that the short text did not
            // wrap.
            EXPECT_EQ(frame.height(), label->heightForWidth(pageWidth)) << "one line";
        }
    }
}
