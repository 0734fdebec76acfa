#pragma once

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

// With the app's fonts and colours, as the rows are drawn on screen.
class InfoRowTest : public testing::Test
{
public:
    // A phone's width less the page's side insets.
    static constexpr int pageWidth = 345;

protected:
    static void SetUpTestSuite() { Fonts::load(); }
    void SetUp() override { AppColors::registerNamedColors(); }
};

// Rows stacked as the result screens stack them: a vertical stack, shown, as wide and
// in the interface direction a test picks.
class RowStack
{
public:
    explicit RowStack(Qt::LayoutDirection direction = Qt::LeftToRight, int width = InfoRowTest::pageWidth)
    {
        stack.setLayoutDirection(direction);
        stack.resize(width, 0);
    }

    // Lays `row` out after the rows added before.
    template <class Row>
    Row *add(Row *row)
    {
        stack.addArrangedSubview(row);
        stack.show();
        stack.resize(stack.width(), stack.heightForWidth(stack.width()));
        return row;
    }

    StackView stack;
};
