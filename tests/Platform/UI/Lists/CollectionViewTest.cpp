/*
 * Exercises CollectionView against small data sources. The fixture turns on instant animations and
 * resets the static cell counters. makeView() registers both cell classes, connects an Items
 * object as data source and delegate, then sizes and shows the view so that its first layout has
 * run. Tests scroll with setContentOffset(), tap with QTest or drag through WindowTouches, then
 * read back the visible index paths, each item's cell, the selection and the offsets. The Animator
 * is shared, so TearDown() turns its instant and recording modes off again; TwinCell declares
 * Q_OBJECT in this file, which is why the .moc include at the end is needed.
 */
#include "Platform/UI/Lists/CollectionView.h"

#include "ListPrintTo.h"
#include "ListTestCells.h"
#include "OtherTwinCell.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Platform/UI/Lists/CollectionViewPagingLayout.h"
#include "Platform/UI/Lists/CollectionViewStripLayout.h"
#include "PrintTo.h"
#include "WindowTouches.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Items in one section: even ones are pictures, odd ones captions. Records the taps
// the delegate hears.
class Items : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    explicit Items(int count)
        : count(count)
    {}

    // Returns count for whichever section is asked about.
    int numberOfItems(CollectionView &, int) override { return count; }
    CollectionViewCell *cellForItem(CollectionView &view, const IndexPath &indexPath) override
    {
        // The cell class follows the item's parity, and the reuse tests check each cell against
        // that parity.
        if (indexPath.item % 2 == 0) {
            return view.dequeueReusableCell<PictureCell>(indexPath);
        }
        return view.dequeueReusableCell<CaptionCell>(indexPath);
    }
    // Only taps reach this; selectItem() called in code must not, as one test checks.
    void didSelectItem(CollectionView &, const IndexPath &indexPath) override { taps.append(indexPath); }

    int count;
    QList<IndexPath> taps;
};

// Items that a screen keeps, as a QObject: the view holds them weakly.
class ScreenItems : public QObject, public Items
{
public:
    using Items::Items;
};

// Named like the cell class OtherTwinCell.cpp registers.
class TwinCell : public CollectionViewCell
{
    Q_OBJECT
};

// Always asks for TwinCell, so the class the view holds under that identifier decides which cell
// comes back.
class Twins : public CollectionViewDataSource
{
public:
    int numberOfItems(CollectionView &, int) override { return 3; }
    CollectionViewCell *cellForItem(CollectionView &view, const IndexPath &indexPath) override
    {
        return view.dequeueReusableCell<TwinCell>(indexPath);
    }
};

class CollectionViewFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // Animator::shared() is one object for every test, so instant mode set here affects every
        // animation the tests start.
        Animator::shared().setInstant(true);
        // The made counters are static and keep counting across tests, so each test resets them to
        // zero.
        PictureCell::made = 0;
        CaptionCell::made = 0;
    }
    void TearDown() override
    {
        // Restores the shared Animator so that later tests start from its defaults.
        Animator::shared().setInstant(false);
        Animator::shared().setRecording(false);
    }

    // A shown collection view on a phone-sized screen.
    std::unique_ptr<CollectionView> makeView(CollectionViewLayout *layout, Items &items,
                                             const QSize &size = {393, 852})
    {
        // The caller's Items has to outlive the view; the tests declare items before the view, so
        // the view is destroyed first.
        auto view = std::make_unique<CollectionView>(layout);
        view->registerCell<PictureCell>();
        view->registerCell<CaptionCell>();
        view->setDataSource(&items);
        view->setDelegate(&items);
        view->resize(size);
        // Showing runs the first layout, so cells for the visible items already exist when this
        // returns.
        view->show();
        return view;
    }

    static CollectionViewStripLayout *strip()
    {
        // Tiles are 128 + 8 = 136 apart, the step the offset expectations below use.
        auto *layout = new CollectionViewStripLayout;
        layout->setItemSize({128, 168});
        layout->setSpacing(8);
        layout->setSectionInset({24, 0, 24, 0});
        return layout;
    }

    static int liveCells(const CollectionView &view)
    {
        // Counts every ReusableCell under the content view, that is, the cells that exist at this
        // moment.
        return int(view.contentView()->findChildren<ReusableCell *>().size());
    }

    // Drags by `distance` over `milliseconds`, with the events' own times, through the window.
    static void drag(QWidget *view, QPointF start, QPointF distance, int milliseconds)
    {
        WindowTouches(view).drag(start, distance, 1000, milliseconds, 0);
    }
};

} // namespace

TEST_F(CollectionViewFixture, ReusesCellsOfTheSameClassAndNeverHandsOutAnother)
{
    Items items(500);
    auto *grid = new CollectionViewGridLayout;
    grid->setColumns(3);
    const auto view = makeView(grid, items);
    // Right after the first layout there is exactly one cell per visible item.
    const int madeAtFirst = PictureCell::made + CaptionCell::made;
    ASSERT_EQ(madeAtFirst, view->indexPathsForVisibleItems().size());

    // The offsets jump back and forth, including a return near the top, so cells are reused across
    // unrelated items.
    for (const qreal y : {300.0, 2000.0, 9000.0, 150.0, 20000.0}) {
        view->setContentOffset({0, y});
        SCOPED_TRACE(testing::Message() << "scrolled to " << view->contentOffset().y());
        for (const IndexPath &indexPath : view->indexPathsForVisibleItems()) {
            const ReusableCell *cell = view->cellForItem(indexPath);
            const QMetaObject *expected =
                indexPath.item % 2 == 0 ? &PictureCell::staticMetaObject : &CaptionCell::staticMetaObject;
            EXPECT_EQ(cell->metaObject(), expected) << "item " << indexPath.item;
            EXPECT_EQ(cell->reuseIdentifier(), QString::fromLatin1(expected->className()));
            EXPECT_EQ(view->indexPathForCell(cell), indexPath);
        }
    }
    // A null cell belongs to no item.
    EXPECT_EQ(view->indexPathForCell(nullptr), std::nullopt);
    // Columns of three mix the classes row by row, so each class may need a few more than
    // it had at first, but never one per item.
    EXPECT_LE(PictureCell::made + CaptionCell::made, madeAtFirst + 6);
}

TEST_F(CollectionViewFixture, ShowsAPlainEmptyCellWhenNoCellOfTheClassCanBeHad)
{
    // Pictures are not registered.
    Items items(6);
    auto view = std::make_unique<CollectionView>(strip());
    view->registerCell<CaptionCell>();
    view->setDataSource(&items);
    view->resize(800, 168);
    view->show();
    // Even items have no registered class, so the view falls back to a plain CollectionViewCell,
    // still placed at the tile's frame of 24, 0, 128 × 168.
    EXPECT_EQ(view->cellForItem({0, 0})->metaObject(), &CollectionViewCell::staticMetaObject);
    EXPECT_EQ(view->cellForItem({0, 1})->metaObject(), &CaptionCell::staticMetaObject);
    EXPECT_EQ(view->cellForItem({0, 2})->metaObject(), &CollectionViewCell::staticMetaObject);
    EXPECT_EQ(view->cellForItem({0, 0})->geometry(), QRect(24, 0, 128, 168));

    // Another class registered under the same name: its cells are not handed out as ours.
    Twins twins;
    auto twinView = std::make_unique<CollectionView>(strip());
    twinView->registerCell<TwinCell>();
    registerOtherTwinCell(*twinView);
    // This confirms that both registrations share one identifier, so the check below shows that
    // none of the other class's cells is handed out as a TwinCell.
    ASSERT_EQ(otherTwinCellIdentifier(), CollectionView::reuseIdentifier<TwinCell>());
    twinView->setDataSource(&twins);
    twinView->resize(800, 168);
    twinView->show();
    for (const IndexPath &indexPath : twinView->indexPathsForVisibleItems()) {
        EXPECT_EQ(twinView->cellForItem(indexPath)->metaObject(), &CollectionViewCell::staticMetaObject);
    }
    // 800 points hold all three tiles, so every item is checked.
    EXPECT_EQ(twinView->indexPathsForVisibleItems().size(), 3);
}

TEST_F(CollectionViewFixture, TenThousandItemsMakeOnlyTheCellsInView)
{
    for (const auto &[device, size] :
         {std::pair{"phone", QSize(393, 852)}, std::pair{"tablet", QSize(820, 1180)}}) {
        SCOPED_TRACE(device);
        PictureCell::made = 0;
        CaptionCell::made = 0;
        Items items(10000);
        auto *grid = new CollectionViewGridLayout;
        grid->setColumns(2);
        grid->setSectionInset({16, 16, 16, 16});
        const auto view = makeView(grid, items, size);

        // mostInView keeps the largest number of items that any offset so far has put in view.
        int mostInView = 0;
        // The offsets include 1e9, far past the content, to check that the view still shows items
        // at whatever offset it keeps.
        for (const qreal y : {0.0, 40.0, 95.0, 3000.0, 250000.0, 1e9, 700.0, 0.0}) {
            view->setContentOffset({0, y});
            const qsizetype inView = grid->indexPathsInRect(view->visibleContentRect()).size();
            mostInView = std::max(mostInView, int(inView));
            SCOPED_TRACE(testing::Message() << "scrolled to " << view->contentOffset().y());
            EXPECT_GT(inView, 0);
            EXPECT_EQ(view->indexPathsForVisibleItems().size(), inView);
            // Live cells never outnumber the most items ever in view, so cells that scroll out are
            // reused rather than piling up.
            EXPECT_LE(liveCells(*view), mostInView);
        }
        // Across all the scrolling, cells were only made up to the peak visible count, never one
        // per item.
        EXPECT_LE(PictureCell::made + CaptionCell::made, mostInView);
    }
}

// Items coming within a view's length of the view are told of before their cells are
// asked for, once each time they come that near, and a cell is configured at its item's
// size: what the data source loads for it ahead or at once fits it.
TEST_F(CollectionViewFixture, ItemsComingNearAreToldOfAheadAndCellsAreConfiguredAtTheirSize)
{
    // Records each cell's size as it is handed out, after dequeuing; a later handout of the same
    // item overwrites the earlier entry.
    class Configured : public Items
    {
    public:
        using Items::Items;
        CollectionViewCell *cellForItem(CollectionView &view, const IndexPath &indexPath) override
        {
            CollectionViewCell *cell = Items::cellForItem(view, indexPath);
            sizes.insert(indexPath, cell->size());
            return cell;
        }
        QHash<IndexPath, QSize> sizes;
    };
    Configured items(100);
    auto *grid = new CollectionViewGridLayout;
    grid->setColumns(1);
    grid->setItemAspectRatio(1.0);
    const auto view = makeView(grid, items);
    QList<IndexPath> told;
    QObject::connect(view.get(), &CellScrollView::itemsComingIntoView,
                     [&](const QList<IndexPath> &indexPaths) { told += indexPaths; });
    const QList<IndexPath> atFirst = view->indexPathsForVisibleItems();

    // Steps of 150 move each item gradually through the near zone, down to 8000 and back up again.
    for (qreal y = 0; y <= 8000; y += 150) {
        view->setContentOffset({0, y});
    }
    for (qreal y = 8000; y >= 0; y -= 150) {
        view->setContentOffset({0, y});
    }
    for (const auto &[indexPath, size] : items.sizes.asKeyValueRange()) {
        SCOPED_TRACE(testing::Message() << "item " << indexPath.item);
        // pixelRect turns the layout's fractional frame into the whole-pixel rectangle the cell is
        // expected to have.
        EXPECT_EQ(size, ScrollView::pixelRect(view->frameForItem(indexPath)).size());
        EXPECT_TRUE(atFirst.contains(indexPath) || told.contains(indexPath)) << "told of before it showed";
    }
    // Down past the items and back up: each was near once on the way down and once on the
    // way back, never twice in a row.
    const IndexPath middle{0, 8};
    // Item 8 lies inside the scrolled range, so it is told of once on the way down and once on the
    // way back up.
    EXPECT_EQ(told.count(middle), 2);
    for (qsizetype at = 1; at < told.size(); ++at) {
        EXPECT_NE(told.at(at), told.at(at - 1));
    }
}

TEST_F(CollectionViewFixture, SelectionInCodeTellsNoDelegateButATapDoes)
{
    Items items(20);
    const auto view = makeView(strip(), items, {393, 168});

    // Selecting in code scrolls the item into place but tells the delegate nothing.
    view->selectItem({0, 2}, false, ScrollPosition::centeredHorizontally);
    EXPECT_TRUE(items.taps.isEmpty());
    EXPECT_EQ(view->indexPathForSelectedItem(), IndexPath({0, 2}));
    ASSERT_NE(view->cellForItem({0, 2}), nullptr);
    EXPECT_TRUE(view->cellForItem({0, 2})->isSelected());
    // The tile's middle (24 + 2 · 136 + 64) sits in the middle of the strip.
    EXPECT_EQ(view->contentOffset(), QPointF(360 - 196.5, 0));

    ReusableCell *tapped = view->cellForItem({0, 3});
    ASSERT_NE(tapped, nullptr);
    // A click at 20, 20 inside the tile reaches the delegate and moves the selection from item 2
    // to item 3.
    QTest::mouseClick(tapped, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(items.taps, QList<IndexPath>{IndexPath({0, 3})});
    EXPECT_TRUE(tapped->isSelected());
    EXPECT_FALSE(view->cellForItem({0, 2})->isSelected());

    // Tapping the selected item again tells the delegate again; a drag selects nothing.
    QTest::mouseClick(tapped, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Dragging 100 to the left over 300 ms scrolls, and it must not count as a tap.
    drag(view.get(), {300, 80}, {-100, 0}, 300);
    EXPECT_EQ(items.taps, (QList<IndexPath>{{0, 3}, {0, 3}}));
}

TEST_F(CollectionViewFixture, ForgetsADataSourceAndDelegateThatAreGone)
{
    // ScreenItems is a QObject, which lets the view notice when it is destroyed.
    auto items = std::make_unique<ScreenItems>(20);
    const auto view = makeView(strip(), *items, {393, 168});
    ReusableCell *shown = view->cellForItem({0, 1});
    ASSERT_NE(shown, nullptr);

    // Destroying the items has to clear both pointers in the view.
    items.reset();
    EXPECT_EQ(view->dataSource(), nullptr);
    EXPECT_EQ(view->delegate(), nullptr);
    // A tap on a cell still in view tells no one; a reload finds no items.
    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    view->reloadData();
    EXPECT_TRUE(view->indexPathsForVisibleItems().isEmpty());
    EXPECT_EQ(view->cellForItem({0, 1}), nullptr);
}

TEST_F(CollectionViewFixture, AReusedCellTakesTheSelectionStateOfItsNewItem)
{
    Items items(200);
    const auto view = makeView(strip(), items, {393, 168});
    // Selects item 0 without scrolling.
    view->selectItem({0, 0}, false, ScrollPosition::none);

    // Scrolling far away lets cells from the start be reused for distant items, none of which is
    // selected.
    view->setContentOffset({10000, 0});
    for (const IndexPath &indexPath : view->indexPathsForVisibleItems()) {
        EXPECT_FALSE(view->cellForItem(indexPath)->isSelected()) << "item " << indexPath.item;
    }
    view->setContentOffset({0, 0});
    // Coming back, item 0's selection returns with it, whichever cell now shows it.
    EXPECT_TRUE(view->cellForItem({0, 0})->isSelected());
    EXPECT_FALSE(view->cellForItem({0, 2})->isSelected());
}

TEST_F(CollectionViewFixture, ScrollsToAnItemThroughTheAnimatorAndWaitsForTheFirstLayout)
{
    Items items(50);
    auto view = std::make_unique<CollectionView>(strip());
    view->registerCell<PictureCell>();
    view->registerCell<CaptionCell>();
    view->setDataSource(&items);
    // No size yet: the scroll happens once the view is laid out.
    view->scrollToItem({0, 10}, ScrollPosition::left, false);
    view->resize(393, 168);
    view->show();
    // ScrollPosition::left puts tile 10's left edge, at 24 + 10 × 136 = 1384, at the view's left.
    EXPECT_EQ(view->contentOffset(), QPointF(24 + 10 * 136, 0));

    // Recording logs each animation the Animator runs, so one record with a positive duration
    // shows that the animated scroll went through it.
    Animator::shared().setRecording(true);
    // Centring the last tile would need 24 + 49 × 136 + 64 − 196.5 = 6555.5, past the strip's end
    // at 24 + 50 × 128 + 49 × 8 + 24 − 393 = 6447, so the offset stops at the maximum.
    view->scrollToItem({0, 49}, ScrollPosition::centeredHorizontally, true);
    ASSERT_EQ(Animator::shared().records().size(), 1);
    EXPECT_GT(Animator::shared().records().constFirst().duration, 0.0);
    // As far as the strip goes.
    EXPECT_EQ(view->contentOffset(), view->maximumContentOffset());
}

TEST_F(CollectionViewFixture, ADragOnPagesRestsOnAWholePage)
{
    // Pages are 400 wide: dragging left by 120 moves the offset 120, under half a page, while 240
    // passes 200; the cases expect 60 points in 40 ms to count as a flick.
    const struct
    {
        const char *what;
        qreal distance;
        int milliseconds;
        qreal rests;
    } cases[] = {
        {"a short slow drag springs back", -120, 600, 0},
        {"past half a page turns it", -240, 600, 400},
        {"a short flick turns it", -60, 40, 400},
        {"a flick backwards on the first page stays", 60, 40, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Items items(5);
        // Each case gets a fresh view, so every drag starts at offset 0 on the first page.
        const auto view = makeView(new CollectionViewPagingLayout, items, {400, 800});
        drag(view.get(), {300, 400}, {c.distance, 0}, c.milliseconds);
        EXPECT_EQ(view->contentOffset(), QPointF(c.rests, 0));
        // No drag may count as a tap.
        EXPECT_TRUE(items.taps.isEmpty());
    }
}

TEST_F(CollectionViewFixture, AnArabicLocaleMirrorsTheLayoutAndNothingElseDoes)
{
    // The cases expect mirroring only for a lowercase leading "ar", even when more letters follow
    // as in "arn-CL"; uppercase, other languages, a shorter tag and an empty list do not mirror.
    const struct
    {
        QStringList languages;
        bool mirrors;
    } cases[] = {
        {{QStringLiteral("ar-AR")}, true},
        {{QStringLiteral("ar")}, true},
        {{QStringLiteral("arn-CL")}, true},
        {{QStringLiteral("AR-ar")}, false},
        {{QStringLiteral("en-US")}, false},
        {{QStringLiteral("a")}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.languages.join(u',').toStdString());
        // The override replaces the preferred languages for the views built after it.
        PreferredLanguages::setOverride(c.languages);
        Items items(10);
        const auto view = makeView(strip(), items, {393, 168});
        // The direction is forced to left to right first, so a right-to-left result can only come
        // from applyRTLLayoutIfNeeded().
        view->setLayoutDirection(Qt::LeftToRight);
        // The insets are cleared, so any inset seen afterwards was set by
        // applyRTLLayoutIfNeeded().
        view->collectionViewLayout()->setSectionInset({});

        view->applyRTLLayoutIfNeeded(Qt::Horizontal, QMarginsF(24, 0, 24, 0));

        EXPECT_EQ(CollectionView::isArabicLocale(), c.mirrors);
        EXPECT_EQ(view->collectionViewLayout()->isMirrored(), c.mirrors);
        EXPECT_EQ(view->layoutDirection(), c.mirrors ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(view->collectionViewLayout()->sectionInset(),
                  c.mirrors ? QMarginsF(24, 0, 24, 0) : QMarginsF());
        // Mirrored, the first tile shows at the right end, 24 points in.
        const QRect first = view->cellForItem({0, 0}) ? view->cellForItem({0, 0})->geometry() : QRect();
        // A QRect's right() is x + width − 1, so when mirrored the tile's right edge maps to 393 −
        // 24 − 1, and otherwise, with no inset, to 128 − 1.
        EXPECT_EQ(view->contentView()->mapTo(view.get(), first.topRight()).x(),
                  c.mirrors ? 393 - 24 - 1 : 128 - 1);
    }
}

#include "CollectionViewTest.moc"
