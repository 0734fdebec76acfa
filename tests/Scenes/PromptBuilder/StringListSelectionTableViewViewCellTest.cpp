/*
 * Renders one selection row offscreen onto a transparent image and reads its pixels. It checks
 * where the text starts on the leading side and where the bottom separator lies, in both layout
 * directions. It also checks that a faint background wash appears only when the row is pressed or
 * selected. Fonts load once for the suite, and named colours are registered before each test.
 */
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionTableViewViewCell.h"

#include "Common/Extension/AppColors.h"
#include "InkColumns.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Theme/Fonts.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SelectionRowTest : public testing::Test
{
protected:
    // Loaded once for the whole suite, because every test here draws text.
    static void SetUpTestSuite() { Fonts::load(); }

    void SetUp() override { AppColors::registerNamedColors(); }

    // The row drawn on nothing, so every painted pixel shows in the alpha.
    static QImage draw(StringListSelectionTableViewViewCell &cell)
    {
        cell.resize(rowSize);
        // Shown before rendering so the cell lays out its children at the new size.
        cell.show();
        QImage image(rowSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // An empty offset and region render the whole cell at the image's origin. Passing only
        // DrawChildren drops DrawWindowBackground, so only what the cell and its children paint
        // reaches the alpha.
        cell.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

    // 393 wide, so x 8 and x 385 are each 8 pixels in from an edge (393 - 8 = 385).
    static constexpr QSize rowSize{393, 60};
};

} // namespace

TEST_F(SelectionRowTest, TextAndSeparatorStartAtTheLeadingSideInBothDirections)
{
    // In left to right, column 8 must be clear and column 385 must carry the separator; right to
    // left mirrors this. So the separator is inset at the leading side and reaches the trailing
    // side.
    const struct
    {
        const char *what;
        Qt::LayoutDirection direction;
        int separatorFreeX; // inside the separator's inset
        int separatorX;
    } cases[] = {
        {"left to right", Qt::LeftToRight, 8, 385},
        {"right to left", Qt::RightToLeft, 385, 8},
    };
    for (const auto &c : cases) {
        StringListSelectionTableViewViewCell cell;
        cell.setLayoutDirection(c.direction);
        cell.textLabel()->setText(u"Neon city"_s);
        const QImage image = draw(cell);

        // The text's pixels are the only opaque ones.
        const auto [first, last] = inkColumns(image, 128);
        // First greater than last means that no column passed the alpha threshold.
        ASSERT_LE(first, last) << c.what << ": no text drawn";
        if (c.direction == Qt::LeftToRight) {
            // Text starts 16 to 19 pixels from the leading edge. In right to left, the last inked
            // column mirrors this, landing in 374 to 377 (393 - 16 = 377, 393 - 20 = 373).
            EXPECT_GE(first, 16) << c.what;
            EXPECT_LT(first, 20) << c.what;
        } else {
            EXPECT_LE(last, rowSize.width() - 16) << c.what;
            EXPECT_GT(last, rowSize.width() - 20) << c.what;
        }
        // The separator sits on the last pixel row, 59, and the row above it at the same x must
        // stay clear, so the line is one pixel thick.
        const int bottom = rowSize.height() - 1;
        EXPECT_GT(qAlpha(image.pixel(c.separatorX, bottom)), 0) << c.what;
        EXPECT_EQ(qAlpha(image.pixel(c.separatorFreeX, bottom)), 0) << c.what;
        EXPECT_EQ(qAlpha(image.pixel(c.separatorX, bottom - 1)), 0) << c.what << ": a hairline, not a bar";
    }
}

TEST_F(SelectionRowTest, APressedOrChosenRowIsWashedAndARestingOneIsClear)
{
    const struct
    {
        const char *what;
        bool highlighted;
        bool selected;
        bool washed;
    } cases[] = {
        {"resting", false, false, false},
        {"pressed", true, false, true},
        {"chosen", false, true, true},
    };
    for (const auto &c : cases) {
        StringListSelectionTableViewViewCell cell;
        cell.textLabel()->setText(u"Neon city"_s);
        // Each case sets at most one of the two flags, so each state is tested on its own.
        cell.setHighlighted(c.highlighted);
        cell.setSelected(c.selected);
        const QImage image = draw(cell);

        // A corner of the row, away from the text and the separator.
        const int alpha = qAlpha(image.pixel(rowSize.width() - 4, 4));
        // Any alpha counts as washed. A pressed or chosen row must be tinted but stay under half
        // opacity, and a resting row must be fully clear at this corner.
        EXPECT_EQ(alpha > 0, c.washed) << c.what << ": alpha " << alpha;
        EXPECT_LT(alpha, 128) << c.what << ": the wash is faint";
    }
}
