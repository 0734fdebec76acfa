/*
 * Checks the Size record: its seven cases in allCases order with their case names and pixel
 * dimensions, how a width and height map back to a case and what they fall back to, and the picker
 * items built from each case in English and in Russian.
 */
#include "Records/Size.h"

#include "Platform/Foundation/PreferredLanguages.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Google Test finds this overload by argument lookup and uses it to print a Size in failure
// messages, so a mismatch reads as a case name such as size4_5.
inline void PrintTo(Size size, std::ostream *os)
{
    *os << size.caseName().toStdString();
}

TEST(Size, SevenSizesInOrderWithTheirPixelSizes)
{
    const struct
    {
        Size size;
        QString caseName;
        qint64 width;
        qint64 height;
    } expected[] = {
        {Size::size9_16, u"size9_16"_s, 768, 1344}, {Size::size1_1, u"size1_1"_s, 1024, 1024},
        {Size::size4_5, u"size4_5"_s, 896, 1152},   {Size::size5_4, u"size5_4"_s, 1152, 896},
        {Size::size3_2, u"size3_2"_s, 1216, 832},   {Size::size2_3, u"size2_3"_s, 832, 1216},
        {Size::size16_9, u"size16_9"_s, 1344, 768},
    };
    const QList<Size> &all = Size::allCases();
    // Asserted rather than expected, because the loop below indexes expected by the list's
    // positions and would read past the array if the counts differed.
    ASSERT_EQ(all.size(), std::size(expected));
    for (qsizetype index = 0; index < all.size(); ++index) {
        const auto &e = expected[index];
        EXPECT_EQ(all.at(index), e.size) << "at " << index;
        EXPECT_EQ(e.size.caseName(), e.caseName);
        EXPECT_EQ(e.size.width(), e.width) << e.caseName.toStdString();
        EXPECT_EQ(e.size.height(), e.height) << e.caseName.toStdString();
        // Round trip: each case's own dimensions, such as 896 and 1152, must lead the two-number
        // constructor back to that case (size4_5).
        EXPECT_EQ(Size(e.width, e.height), e.size) << "found again from its width and height";
    }
}

TEST(Size, AWidthAndHeightOfNoSizeGiveTheStorySize)
{
    const struct
    {
        qint64 width;
        qint64 height;
        Size expected;
    } cases[] = {
        {768, 1344, Size::size9_16}, {1344, 768, Size::size16_9}, {1344, 1344, Size::size9_16},
        {1344, 832, Size::size9_16}, {0, 0, Size::size9_16},      {-768, -1344, Size::size9_16},
    };
    // Any pair that matches no case falls back to size9_16: the square 1344×1344, the mixed
    // 1344×832, zero and negative values alike. Only an exact pair such as 1344×768 picks another
    // case.
    for (const auto &c : cases) {
        EXPECT_EQ(Size(c.width, c.height), c.expected) << c.width << "×" << c.height;
    }
}

TEST(Size, PickerItemsComeInOrderAndLogTheirCaseName)
{
    const struct
    {
        QString name;
        QString abbreviation;
    } english[] = {
        {u"Story (9:16)"_s, u"9:16"_s},      {u"Square (1:1)"_s, u"1:1"_s}, {u"Portrait (4:5)"_s, u"4:5"_s},
        {u"Landscape (5:4)"_s, u"5:4"_s},    {u"Photo (3:2)"_s, u"3:2"_s},  {u"Poster (2:3)"_s, u"2:3"_s},
        {u"Widescreen (16:9)"_s, u"16:9"_s},
    };
    const QList<Size> &all = Size::allCases();
    ASSERT_EQ(all.size(), std::size(english));
    for (qsizetype index = 0; index < all.size(); ++index) {
        const ExpandableCategoryInput item = all.at(index).categoryInput();
        const QString caseName = all.at(index).caseName();
        EXPECT_EQ(item.name, english[index].name) << caseName.toStdString();
        EXPECT_EQ(item.abbreviation, english[index].abbreviation) << caseName.toStdString();
        EXPECT_EQ(item.imageName, caseName);
        EXPECT_EQ(item.imageUrl, std::nullopt) << caseName.toStdString();
        EXPECT_EQ(item.selectedEventName, Event::canvasSizeSelected) << caseName.toStdString();
        EXPECT_EQ(item.analyticProperties, (AnalyticsParameters{{u"Size"_s, caseName}}));
    }

    PreferredLanguages::setOverride(QStringList{u"ru-RU"_s});
    // After the Russian override the name is translated, while the abbreviation and the logged
    // case name stay the same.
    const ExpandableCategoryInput poster = Size(Size::size2_3).categoryInput();
    EXPECT_EQ(poster.name, u"Постер (2:3)"_s);
    EXPECT_EQ(poster.abbreviation, u"2:3"_s);
    EXPECT_EQ(poster.analyticProperties, (AnalyticsParameters{{u"Size"_s, u"size2_3"_s}}))
        << "the logged value is the case name in every language";
}
