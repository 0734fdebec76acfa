#include "Platform/UI/Layout/StackView.h"

#include "Platform/UI/Lists/StackScrollView.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A view that wants a given height, as an expanding picker does while it opens.
class GrowingView : public QWidget
{
public:
    explicit GrowingView(int height)
        : m_height(height)
    {}
    void setWantedHeight(int height)
    {
        m_height = height;
        updateGeometry();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return m_height; }

private:
    int m_height;
};

// A view that counts how often it is measured, and keeps where it was when it showed.
class MeasuredView : public GrowingView
{
public:
    using GrowingView::GrowingView;
    int heightForWidth(int width) const override
    {
        ++measured;
        return GrowingView::heightForWidth(width);
    }
    mutable int measured = 0;
    QRect geometryWhenShown;

protected:
    void showEvent(QShowEvent *) override { geometryWhenShown = geometry(); }
};

} // namespace

TEST(StackViewTest, PlacesViewsWithTheirInsetsAndSpacingsSkippingHiddenOnes)
{
    StackView stack;
    stack.setSpacing(24);
    auto *first = new GrowingView(100);
    auto *hidden = new GrowingView(500);
    auto *line = new QWidget;
    line->setFixedHeight(1); // a plain view without a layout counts by its fixed height
    auto *last = new GrowingView(40);
    stack.addArrangedSubview(first, 24);
    stack.addArrangedSubview(hidden);
    stack.addArrangedSubview(line, 32);
    stack.addArrangedSubview(last);
    stack.setCustomSpacing(32, line);
    stack.resize(393, 600);
    stack.show();
    hidden->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    EXPECT_EQ(first->geometry(), QRect(24, 0, 345, 100));
    EXPECT_EQ(line->geometry(), QRect(32, 124, 329, 1));
    EXPECT_EQ(last->geometry(), QRect(0, 157, 393, 40));
    EXPECT_EQ(stack.heightForWidth(393), 197);
    // The custom spacing after a view that hides no longer applies.
    line->hide();
    EXPECT_EQ(stack.heightForWidth(393), 164);
}

TEST(StackViewTest, ScrollingPageFollowsAnArrangedViewThatGrows)
{
    StackScrollView page(16);
    auto *growing = new GrowingView(100);
    page.stackView()->addArrangedSubview(growing);
    page.resize(393, 300);
    page.show();
    EXPECT_EQ(page.contentSize(), QSizeF(393, 116));

    QSignalSpy heights(page.stackView(), &StackView::heightChanged);
    growing->setWantedHeight(700);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(page.contentSize(), QSizeF(393, 716));
    EXPECT_EQ(growing->height(), 700);
    EXPECT_EQ(heights.count(), 1);
}

// A page built row by row off screen lays its rows out once, not once for each new row,
// and each row is in its place before it first shows (a row that scrolls itself to its
// start when it shows, as a right-to-left list does, would start from a wrong width).
TEST(StackViewTest, AStackBuiltOffScreenPlacesItsViewsOnceBeforeTheyShow)
{
    StackScrollView page;
    QList<MeasuredView *> rows;
    for (int index = 0; index < 20; ++index) {
        rows << new MeasuredView(40);
        page.stackView()->addArrangedSubview(rows.last());
    }
    EXPECT_EQ(rows.first()->measured, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_LE(rows.first()->measured, 2);

    page.resize(393, 400);
    page.show();
    EXPECT_EQ(rows.first()->geometryWhenShown, QRect(0, 0, 393, 40));
    EXPECT_EQ(rows.last()->geometryWhenShown, QRect(0, 19 * 40, 393, 40));
    EXPECT_EQ(page.contentSize(), QSizeF(393, 20 * 40));
}
