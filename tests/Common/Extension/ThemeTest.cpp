/*
 * Checks that AppColors registers every named colour and that the colours follow the light or dark
 * appearance, and that the layout scale is 1 on a phone and grows with a tablet's height. The
 * appearance is shared, so the colour test sets it back to dark at its end.
 */
#include "Common/Extension/AppColors.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/UI/Theme/NamedColors.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

TEST(Theme, EveryNamedColourIsRegisteredAndTheDarkValuesShow)
{
    AppColors::registerNamedColors();
    NamedColors::setAppearance(NamedColors::Appearance::dark);
    for (const char *name :
         {"primaryBackground", "secondaryBackground", "primaryTextColor", "secondaryTextColor",
          "inputContainerBackground", "Light_White_Dark_White", "Light_Black_Dark_Black",
          "Light_Gray_Dark_Gray", "Light_BorderWhite_Dark_BorderWhite", "Light_Blue_Dark_Blue"}) {
        EXPECT_TRUE(NamedColors::contains(QLatin1String(name))) << name;
    }
    EXPECT_LT(AppColors::primaryBackground().lightness(), 30) << "screens are near-black";
    EXPECT_EQ(AppColors::primaryTextColor(), QColor(Qt::white));
    EXPECT_EQ(AppColors::whiteOrBlack(), QColor(Qt::black));
    // In dark, nearBlackOrWhite10 is white at 10% alpha; the next line checks the alpha to within
    // half a percent.
    EXPECT_EQ(AppColors::nearBlackOrWhite10().rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(AppColors::nearBlackOrWhite10().alphaF(), 0.1, 0.005);

    NamedColors::setAppearance(NamedColors::Appearance::light);
    EXPECT_EQ(AppColors::whiteOrBlack(), QColor(Qt::white));
    // In light the same colour turns to RGB 34, 34, 34.
    EXPECT_EQ(AppColors::nearBlackOrWhite10().rgb(), QColor(34, 34, 34).rgb());
    NamedColors::setAppearance(NamedColors::Appearance::dark);
}

TEST(Theme, LayoutScaleGrowsWithATabletsHeightOnly)
{
    {
        Window phone(DeviceProfile::phone());
        EXPECT_DOUBLE_EQ(LayoutConstants::layoutScale(), 1.0);
        EXPECT_DOUBLE_EQ(LayoutConstants::layoutScaleDouble(), 1.0);
    }
    Window tablet(DeviceProfile::tablet());
    // 1180 / 852 is about 1.385, and layoutScaleDouble is twice that, about 2.77.
    EXPECT_DOUBLE_EQ(LayoutConstants::layoutScale(), 1180.0 / 852.0);
    EXPECT_DOUBLE_EQ(LayoutConstants::layoutScaleDouble(), 2.0 * 1180.0 / 852.0);
}
