#include "Common/Views/TouchDelegatingView.h"

#include "Platform/UI/Controls/Button.h"
#include "PrintTo.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small button beside a larger touch area that hands its touches to the button's row,
// and a label of the area's own.
class TouchDelegatingViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        root.resize(300, 200);
        row = new QWidget(&root);
        row->setGeometry(0, 0, 300, 100);
        button = new Button(row);
        button->setGeometry(10, 10, 40, 40);
        button->setAction([this] { ++taps; });
        area = new TouchDelegatingView(&root);
        area->setGeometry(0, 0, 300, 100);
        area->setTouchDelegate(row);
        own = new Button(area);
        own->setGeometry(200, 10, 40, 40);
        own->setAction([this] { ++ownTaps; });
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    }

    QWidget root;
    QWidget *row = nullptr;
    Button *button = nullptr;
    TouchDelegatingView *area = nullptr;
    Button *own = nullptr;
    int taps = 0;
    int ownTaps = 0;
};

// A click where the window would deliver it: to the topmost view under the point.
void click(QWidget &window, const QPoint &point)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
}

TEST_F(TouchDelegatingViewTest, TouchesOnTheEmptyAreaGoToTheDelegatesViewThere)
{
    EXPECT_EQ(area->hitTest(QPoint(20, 20)), button);
    EXPECT_EQ(area->hitTest(QPoint(210, 20)), own);
    EXPECT_EQ(area->hitTest(QPoint(100, 80)), row);

    click(root, QPoint(20, 20));
    click(root, QPoint(210, 20));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ownTaps, 1);
}

TEST_F(TouchDelegatingViewTest, ASpotOutsideTheDelegateTakesNoTouch)
{
    row->setGeometry(0, 0, 300, 50);
    EXPECT_EQ(area->hitTest(QPoint(100, 80)), nullptr);
    click(root, QPoint(100, 80));
    EXPECT_EQ(taps, 0);
}

TEST_F(TouchDelegatingViewTest, WithItsDelegateGoneTheViewKeepsItsTouches)
{
    delete row;

    EXPECT_EQ(area->hitTest(QPoint(20, 20)), area);
    click(root, QPoint(20, 20));
    EXPECT_EQ(taps, 0);
    click(root, QPoint(210, 20));
    EXPECT_EQ(ownTaps, 1);
}

} // namespace
