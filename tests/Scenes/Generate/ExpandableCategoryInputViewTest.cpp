/*
 * Checks the generate screen's canvas-size picker, an expandable box whose strip of size tiles
 * opens and closes. The fixture builds the picker from every Size case and hooks up a delegate
 * that records each expansion change. After every build or tap, it resizes the picker to its
 * heightForWidth, so the closed and open heights follow the state. Tests open the box by tapping
 * it or by calling didTapSelectionRow, choose tiles with mouse clicks, and read the shown name,
 * the selected entry, the tile pictures, the arrow's rotation and the logged event.
 */
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryInputView.h"

#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Records/Size.h"
#include "Scenes/Generate/InputViews/Views/ExpandableCategoryCollectionViewCell.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QLayout>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// Keeps every value passed to didChangeExpansion, in order, so a test can check that one open and
// one close each reported exactly once.
struct RecordingDelegate : ExpandableCategoryInputViewDelegate
{
    void didChangeExpansion(bool isExpanded) override { states << isExpanded; }
    QList<bool> states;
};

// The generate screen's canvas-size picker, in a phone window.
class ExpandableCategoryInputViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        analytics = RecordingAnalyticsService::install();
        build();
    }
    // Also clears the language override that the arrow test sets, so later tests see the system's
    // languages again.
    void TearDown() override
    {
        Animator::shared().setInstant(false);
        PreferredLanguages::setOverride(std::nullopt);
    }

    // Deleting the previous picker first lets a test rebuild under a new language override without
    // leaving two pickers in the window. On the first call picker is null, and the delete does
    // nothing.
    void build()
    {
        delete picker;
        ExpandableCategoryInputData data{QStringLiteral("Canvas Size"), {}};
        for (const Size &size : Size::allCases()) {
            data.inputCategories << size.categoryInput();
        }
        picker = new ExpandableCategoryInputView(data, &window);
        picker->setDelegate(&delegate);
        // The 200 height is only a starting value: settle replaces it with the height the picker
        // asks for at width 345.
        picker->setGeometry(24, 100, 345, 200);
        picker->show();
        window.show();
        settle();
    }

    void settle() const
    {
        // The picker is not sized for its state automatically here, so every check first gives it
        // the height that heightForWidth reports. When closed, that is 2 × verticalInset plus the
        // caption's height, as the first test checks.
        picker->resize(picker->width(), picker->heightForWidth(picker->width()));
        picker->layout()->activate();
    }

    QWidget *child(const char *name) const { return picker->findChild<QWidget *>(QLatin1String(name)); }
    QString shownName() const
    {
        return picker->findChild<InsettedLabel *>(QStringLiteral("boxSelectionLabel"))->text();
    }
    CollectionView *strip() const { return picker->categoriesCollectionView(); }
    ExpandableCategoryCollectionViewCell *tile(int item) const
    {
        return qobject_cast<ExpandableCategoryCollectionViewCell *>(strip()->cellForItem({0, item}));
    }
    void tapAt(QPoint point) const
    {
        QTest::mouseClick(picker, Qt::LeftButton, {}, point);
        settle();
    }

    Window window;
    RecordingDelegate delegate;
    ExpandableCategoryInputView *picker = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

TEST_F(ExpandableCategoryInputViewTest, StartsClosedShowingTheFirstSize)
{
    EXPECT_FALSE(picker->isExpanded());
    EXPECT_FALSE(strip()->isVisible());
    const ExpandableCategoryInput first = Size::allCases().first().categoryInput();
    EXPECT_EQ(shownName(), first.name);
    ASSERT_TRUE(picker->selectedCategory());
    EXPECT_EQ(picker->selectedCategory()->imageName, QStringLiteral("size9_16"));
    EXPECT_EQ(strip()->indexPathForSelectedItem(), IndexPath({0, 0}));
    EXPECT_EQ(picker->height(), 2 * ExpandableBoxView::verticalInset + child("boxTitleLabel")->height());
}

TEST_F(ExpandableCategoryInputViewTest, ATapAnywhereOnTheBoxButTheTilesOpensAndClosesIt)
{
    const auto centreOf = [this](const char *name) { return child(name)->geometry().center(); };
    const struct
    {
        const char *where;
        // Each point is a function evaluated at tap time, because settle lays out the box again
        // after every tap, and a point taken once could be stale by the second tap.
        std::function<QPoint()> point;
    } places[] = {
        {"caption", [&] { return centreOf("boxTitleLabel"); }},
        {"chosen name", [&] { return centreOf("boxSelectionLabel"); }},
        {"arrow", [&] { return centreOf("boxArrow"); }},
        {"margin", [] { return QPoint(6, 6); }},
    };
    for (const auto &place : places) {
        delegate.states.clear();
        tapAt(place.point());
        EXPECT_TRUE(picker->isExpanded()) << place.where;
        EXPECT_TRUE(strip()->isVisible()) << place.where;
        // 87 matches the tile height checked in the tile test, so the open strip is exactly one
        // row of tiles high.
        EXPECT_EQ(strip()->height(), 87) << place.where;
        tapAt(place.point());
        EXPECT_FALSE(picker->isExpanded()) << place.where;
        EXPECT_FALSE(strip()->isVisible()) << place.where;
        EXPECT_EQ(delegate.states, (QList<bool>{true, false})) << place.where;
    }
}

TEST_F(ExpandableCategoryInputViewTest, ChoosingATileKeepsTheStripOpenAndTheChoiceAfterClosing)
{
    picker->didTapSelectionRow();
    settle();
    ASSERT_NE(tile(1), nullptr);
    delegate.states.clear();

    QTest::mouseClick(tile(1), Qt::LeftButton, {}, QPoint(20, 20));
    // A press on the strip's empty end is no tap on the box either.
    QTest::mouseClick(picker, Qt::LeftButton, {}, strip()->geometry().center() + QPoint(0, 30));

    const ExpandableCategoryInput square = Size::allCases().at(1).categoryInput();
    EXPECT_TRUE(picker->isExpanded());
    EXPECT_TRUE(delegate.states.isEmpty());
    EXPECT_EQ(shownName(), square.name);
    EXPECT_EQ(picker->selectedCategory()->imageName, QStringLiteral("size1_1"));
    ASSERT_EQ(analytics->logged.size(), 1);
    EXPECT_EQ(analytics->logged.first().event, Event::canvasSizeSelected);
    EXPECT_EQ(analytics->logged.first().parameters,
              AnalyticsParameters({{QStringLiteral("Size"), QStringLiteral("size1_1")}}));

    // Closing keeps the choice: both the shown name and the selected entry stay on the square
    // size.
    picker->didTapSelectionRow();
    EXPECT_EQ(shownName(), square.name);
    EXPECT_EQ(picker->selectedCategory()->imageName, QStringLiteral("size1_1"));
}

TEST_F(ExpandableCategoryInputViewTest, ATileShowsItsSelectedOrDeselectedPicture)
{
    picker->didTapSelectionRow();
    settle();
    EXPECT_EQ(tile(0)->shownImageName(), QStringLiteral("size9_16_selected"));
    EXPECT_EQ(tile(1)->shownImageName(), QStringLiteral("size1_1_deselected"));
    EXPECT_FALSE(tile(1)->categoryImageView()->image().isNull());

    QTest::mouseClick(tile(1), Qt::LeftButton, {}, QPoint(20, 20));

    EXPECT_EQ(tile(0)->shownImageName(), QStringLiteral("size9_16_deselected"));
    EXPECT_EQ(tile(1)->shownImageName(), QStringLiteral("size1_1_selected"));
    // Tiles here are 64 by 87 and sit 8 apart, the same gap as in the style picker.
    EXPECT_EQ(strip()->frameForItem({0, 1}).size(), QSizeF(64, 87));
    EXPECT_EQ(strip()->frameForItem({0, 1}).left() - strip()->frameForItem({0, 0}).right(), 8);
}

TEST_F(ExpandableCategoryInputViewTest, TheOpenArrowTurnsDownInEitherLanguage)
{
    const struct
    {
        const char *language;
        qreal turn;
    } cases[] = {{"en-US", M_PI_2}, {"ar-AR", -M_PI_2}};
    for (const auto &c : cases) {
        PreferredLanguages::setOverride(QStringList{QLatin1String(c.language)});
        // The picker is rebuilt after each override, so each case checks a picker made while that
        // language was preferred.
        build();
        auto *arrow = picker->findChild<ImageView *>(QStringLiteral("boxArrow"));
        EXPECT_EQ(arrow->rotation(), 0.0) << c.language;
        picker->didTapSelectionRow();
        EXPECT_DOUBLE_EQ(arrow->rotation(), c.turn) << c.language;
        picker->didTapSelectionRow();
        EXPECT_EQ(arrow->rotation(), 0.0) << c.language;
    }
}

} // namespace
