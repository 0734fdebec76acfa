/*
 * Checks the generate screen's style picker from outside. The fixture builds the picker from the
 * category input of every selectable style, sets it 393 wide in a shown window with instant
 * animations, and records analytics. Tests read the selected entry, the strip's tiles and their
 * frame colours, tap tiles with real mouse clicks, and compare content offsets and logged events.
 * A tile can only be found once the strip has laid it out, so the tests use only the first two
 * tiles, which lie within the strip's width.
 */
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Records/Style.h"
#include "Scenes/Generate/InputViews/Views/CategoryCollectionViewCell.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The generate screen's style picker, in a phone window.
class CategoryInputViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Instant animations let a tap's scroll and frame changes land before the next assertion.
        // TearDown turns this off again because the animator is shared.
        Animator::shared().setInstant(true);
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        CategoryInputData data{QStringLiteral("Art Style"), {}};
        for (const Style &style : Style::selectableStyles()) {
            data.inputCategories << style.categoryInput();
        }
        picker = new CategoryInputView(data, &window);
        // The height comes from sizeHint, so the strip gets its natural height, which the size
        // test expects to be 168.
        picker->setGeometry(0, 100, 393, picker->sizeHint().height());
        window.show();
        // Activating the layout now places the strip and its tiles, so tests can read cells at
        // once instead of waiting for a posted layout request.
        picker->layout()->activate();
    }
    void TearDown() override { Animator::shared().setInstant(false); }

    CollectionView *strip() const { return picker->categoriesCollectionView(); }
    CategoryCollectionViewCell *tile(int item) const
    {
        // cellForItem gives null for a tile the strip has not laid out, which is why the tests use
        // only tiles near the strip's start.
        return qobject_cast<CategoryCollectionViewCell *>(strip()->cellForItem({0, item}));
    }
    // The selected tile is told apart only by its picture's border colour: secondaryBackground for
    // the selected tile, primaryBackground for every other tile.
    QColor frameOf(int item) const { return tile(item)->categoryImageView()->boxLook().borderColor; }
    // (20, 20) lies inside the tile's 128 by 128 picture, near its top-left corner.
    void tap(int item) const { QTest::mouseClick(tile(item), Qt::LeftButton, {}, QPoint(20, 20)); }

    Window window;
    CategoryInputView *picker = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

TEST_F(CategoryInputViewTest, StartsWithTheNoStyleEntrySelectedAndFramed)
{
    ASSERT_TRUE(picker->selectedCategory());
    EXPECT_EQ(picker->selectedCategory()->imageName, QStringLiteral("noStyle"));
    EXPECT_EQ(strip()->indexPathForSelectedItem(), IndexPath({0, 0}));
    ASSERT_NE(tile(0), nullptr);
    EXPECT_EQ(tile(0)->titleLabel()->text(), Style::selectableStyles().first().categoryInput().name);
    EXPECT_EQ(frameOf(0), AppColors::secondaryBackground());
    EXPECT_EQ(frameOf(1), AppColors::primaryBackground());
    EXPECT_TRUE(analytics->logged.isEmpty());
}

TEST_F(CategoryInputViewTest, TilesAre128By168And8Apart)
{
    EXPECT_EQ(strip()->frameForItem({0, 0}).size(), QSizeF(128, 168));
    EXPECT_EQ(strip()->frameForItem({0, 1}).left() - strip()->frameForItem({0, 0}).right(), 8);
    EXPECT_EQ(strip()->height(), 168);
}

TEST_F(CategoryInputViewTest, ATapSelectsTheEntryCentresItsTileAndLogsItsStyle)
{
    const Style cinematic = Style::selectableStyles().at(1);
    tap(1);

    EXPECT_EQ(picker->selectedCategory()->name, cinematic.categoryInput().name);
    EXPECT_EQ(frameOf(0), AppColors::primaryBackground());
    EXPECT_EQ(frameOf(1), AppColors::secondaryBackground());
    // The tile's middle (136 + 64 into the content) sits in the middle of the strip.
    EXPECT_EQ(strip()->contentOffset(), QPointF(200 - 196.5, 0));
    ASSERT_EQ(analytics->logged.size(), 1);
    EXPECT_EQ(analytics->logged.first().event, Event::styleSelected);
    EXPECT_EQ(analytics->logged.first().parameters,
              AnalyticsParameters({{QStringLiteral("Style"), *cinematic.identifier()}}));

    // The no-style entry logs its own name; a tap on the selected tile logs again.
    tap(0);
    tap(0);
    EXPECT_EQ(analytics->logged.size(), 3);
    EXPECT_EQ(analytics->logged.last().parameters,
              AnalyticsParameters({{QStringLiteral("Style"), QStringLiteral("No Style")}}));
    EXPECT_EQ(picker->selectedCategory()->imageName, QStringLiteral("noStyle"));
    // The first tile can only come back to the strip's start, inside its inset.
    EXPECT_EQ(strip()->contentOffset(), QPointF(-24, 0));
}

TEST_F(CategoryInputViewTest, ATileShowsAtMostTwoLinesAndNoPictureForAnUnknownName)
{
    CategoryCollectionViewCell cell;
    cell.resize(CategoryCollectionViewCell::size);
    cell.configure({QStringLiteral("A caption long enough to need three lines or more in a tile"),
                    QStringLiteral("noSuchPicture"), QUrl(QStringLiteral("https://example.com/a.png"))});
    cell.layout()->activate();

    EXPECT_TRUE(cell.categoryImageView()->image().isNull());
    // The caption would need three lines or more, so this bound shows that it is cut off after two
    // lines.
    EXPECT_LE(cell.titleLabel()->height(), 2 * cell.titleLabel()->fontMetrics().lineSpacing());
    EXPECT_LE(cell.titleLabel()->geometry().bottom() + 1, CategoryCollectionViewCell::size.height())
        << "line spacing " << cell.titleLabel()->fontMetrics().lineSpacing();
    // The picture fills the tile's width from its top-left corner, which leaves 168 - 128 = 40
    // points below it for the caption.
    EXPECT_EQ(cell.categoryImageView()->geometry(), QRect(0, 0, 128, 128));
    EXPECT_GT(cell.titleLabel()->y(), cell.categoryImageView()->geometry().bottom())
        << "the picture lies over the caption's first line";
}

} // namespace
