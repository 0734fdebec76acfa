/*
 * Checks the collection layouts' geometry with no view involved. Each test sets a layout up and
 * calls prepare() with the item count of each section and the size of the room. It then reads
 * frameForItem(), contentSize(), restingOffset() or indexPathsInRect(). prepare() has to come
 * before these reads, and preparing again with new counts, size or settings recomputes them, as
 * the sideways flow test does three times. Mirrored layouts are checked against explicit
 * right-to-left frames, and the last test compares indexPathsInRect() with a scan of every frame.
 */
#include "ListPrintTo.h"
#include "Platform/UI/Lists/CollectionViewFlowLayout.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Platform/UI/Lists/CollectionViewPagingLayout.h"
#include "Platform/UI/Lists/CollectionViewStripLayout.h"
#include "Platform/UI/Lists/LeftAlignedCollectionViewFlowLayout.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Collects frames section by section and item by item, in the order the expected lists use; the
// counts have to match the ones given to prepare().
QList<QRectF> framesOf(const CollectionViewLayout &layout, const QList<int> &counts)
{
    QList<QRectF> frames;
    for (int section = 0; section < counts.size(); ++section) {
        for (int item = 0; item < counts.at(section); ++item) {
            frames.append(layout.frameForItem({section, item}));
        }
    }
    return frames;
}

// The pickers' strip: 128 × 168 tiles, 8 apart, 24 points in from either end.
std::unique_ptr<CollectionViewStripLayout> pickerStrip(bool mirrored)
{
    // Each tile starts 128 + 8 = 136 after the one before it.
    auto layout = std::make_unique<CollectionViewStripLayout>();
    layout->setItemSize({128, 168});
    layout->setSpacing(8);
    layout->setSectionInset({24, 0, 24, 0});
    layout->setMirrored(mirrored);
    return layout;
}

// The collection screen's grid: two columns, 26 points from the left edge, between
// columns and between rows, 20 from the right; a square picture with 26 points of
// caption under it.
std::unique_ptr<CollectionViewGridLayout> collectionGrid(bool mirrored)
{
    // In a 393-point room each column gets (393 − 26 − 20 − 26) / 2 = 160.5, and each item is
    // 160.5 × 1.0 + 26 = 186.5 high.
    auto layout = std::make_unique<CollectionViewGridLayout>();
    layout->setColumns(2);
    layout->setItemAspectRatio(1.0);
    layout->setItemExtraHeight(26);
    layout->setInteritemSpacing(26);
    layout->setLineSpacing(26);
    layout->setSectionInset({26, 26, 20, 48});
    layout->setMirrored(mirrored);
    return layout;
}

} // namespace

TEST(CollectionViewLayout, StripPlacesTilesInOneRowAndMirrorsTheirOrder)
{
    // Three tiles need 24 + 3 × 128 + 2 × 8 + 24 = 448, wider than the 393-point room; two need
    // only 312, so the content widens to the room and mirrored tiles end 24 from its right: 393 −
    // 24 − 128 = 241, then 241 − 136 = 105.
    const struct
    {
        const char *what;
        bool mirrored;
        int count;
        QList<QRectF> frames;
        QSizeF contentSize;
    } cases[] = {
        {"left to right", false, 3, {{24, 0, 128, 168}, {160, 0, 128, 168}, {296, 0, 128, 168}}, {448, 168}},
        {"mirrored, wider than the room: the first tile at the right end",
         true,
         3,
         {{296, 0, 128, 168}, {160, 0, 128, 168}, {24, 0, 128, 168}},
         {448, 168}},
        {"mirrored, narrower than the room: against the room's right edge",
         true,
         2,
         {{241, 0, 128, 168}, {105, 0, 128, 168}},
         {393, 168}},
        {"no tiles", false, 0, {}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = pickerStrip(c.mirrored);
        // One section of c.count items in a 393 × 168 room.
        layout->prepare({c.count}, {393, 168});
        EXPECT_EQ(framesOf(*layout, {c.count}), c.frames);
        EXPECT_EQ(layout->contentSize(), c.contentSize);
    }
}

TEST(CollectionViewLayout, GridSharesTheWidthAmongColumnsAndMirrorsThem)
{
    // Mirroring swaps the side insets, so the first column starts at 393 − 26 − 160.5 = 206.5 and
    // the second at 20; the second row starts at 26 + 186.5 + 26 = 238.5 and the content is 238.5
    // + 186.5 + 48 = 473 high; the tablet's 820 points give 374-point columns and 900 points of
    // content.
    const struct
    {
        const char *what;
        bool mirrored;
        qreal width;
        QList<QRectF> frames;
        qreal contentHeight;
    } cases[] = {
        {"phone",
         false,
         393,
         {{26, 26, 160.5, 186.5}, {212.5, 26, 160.5, 186.5}, {26, 238.5, 160.5, 186.5}},
         473},
        {"phone, mirrored",
         true,
         393,
         {{206.5, 26, 160.5, 186.5}, {20, 26, 160.5, 186.5}, {206.5, 238.5, 160.5, 186.5}},
         473},
        {"tablet", false, 820, {{26, 26, 374, 400}, {426, 26, 374, 400}, {26, 452, 374, 400}}, 900},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = collectionGrid(c.mirrored);
        layout->prepare({3}, {c.width, 852});
        EXPECT_EQ(framesOf(*layout, {3}), c.frames);
        EXPECT_EQ(layout->contentSize(), QSizeF(c.width, c.contentHeight));
    }
}

TEST(CollectionViewLayout, GridStacksSectionsAndSkipsEmptyOnes)
{
    auto layout = collectionGrid(false);
    layout->setSectionInset({10, 10, 10, 10});
    layout->setInteritemSpacing(10);
    layout->setLineSpacing(10);
    layout->setItemExtraHeight(0);
    layout->prepare({1, 0, 2}, {230, 500});
    // Items are 100 square; the first section is 120 high, the empty one takes no room.
    EXPECT_EQ(layout->frameForItem({0, 0}), QRectF(10, 10, 100, 100));
    // Section 2 starts where section 0 ended, at 120, so its row is at 120 + 10 and the content
    // ends at 120 + 120 = 240.
    EXPECT_EQ(layout->frameForItem({2, 0}), QRectF(10, 130, 100, 100));
    EXPECT_EQ(layout->frameForItem({2, 1}), QRectF(120, 130, 100, 100));
    EXPECT_EQ(layout->contentSize().height(), 240);
}

TEST(CollectionViewLayout, FlowSpreadsFullRowsWhileChipsPackFromTheLeft)
{
    const QList<qreal> widths{100, 120, 90, 40};
    const auto chipSize = [&widths](const IndexPath &path) { return QSizeF(widths.at(path.item), 36); };
    CollectionViewFlowLayout flow;
    LeftAlignedCollectionViewFlowLayout chips;
    // Both layouts get the same sizes, spacings and room, so only their placement within rows
    // differs; the static_cast gives the braced list a single pointer type.
    for (CollectionViewFlowLayout *layout : {&flow, static_cast<CollectionViewFlowLayout *>(&chips)}) {
        layout->setItemSizeProvider(chipSize);
        layout->setInteritemSpacing(8);
        layout->setLineSpacing(10);
        layout->prepare({4}, {300, 400});
    }
    // 100 + 8 + 120 fits 300, another 8 + 90 does not; 90 + 8 + 40 ends the section.
    // Chips share the rows the flow forms, and stand 10 apart in them.
    EXPECT_EQ(framesOf(flow, {4}),
              (QList<QRectF>{{0, 0, 100, 36}, {180, 0, 120, 36}, {0, 46, 90, 36}, {98, 46, 40, 36}}));
    // The flow sets the full first row's 120-point item against the right edge at 300 − 120 = 180,
    // while the section's last row keeps the 8-point spacing: 90 + 8 = 98.
    EXPECT_EQ(framesOf(chips, {4}),
              (QList<QRectF>{{0, 0, 100, 36}, {110, 0, 120, 36}, {0, 46, 90, 36}, {100, 46, 40, 36}}));
    // Two 36-point rows 10 apart make 36 + 10 + 36 = 82.
    EXPECT_EQ(chips.contentSize(), QSizeF(300, 82));
}

TEST(CollectionViewLayout, FlowCentresItemsOnTheirRow)
{
    CollectionViewFlowLayout flow;
    flow.setItemSizeProvider([](const IndexPath &path) { return QSizeF(50, path.item == 0 ? 40 : 20); });
    flow.setSectionInset({5, 5, 5, 5});
    flow.prepare({2}, {200, 100});
    // The row is as high as its tallest item, 40, so the 20-point item is centred at 5 + (40 − 20)
    // / 2 = 15.
    EXPECT_EQ(flow.frameForItem({0, 1}), QRectF(65, 15, 50, 20));
}

// Sideways, the lines are columns: cards fill a column from the top the inter-item
// spacing apart, and columns follow each other the line spacing apart.
TEST(CollectionViewLayout, SidewaysFlowFillsColumnsFromTheTop)
{
    CollectionViewFlowLayout flow;
    flow.setScrollDirection(Qt::Horizontal);
    flow.setItemSize({100, 132});
    flow.setInteritemSpacing(8);
    flow.setLineSpacing(10);
    flow.setSectionInset({24, 0, 24, 0});

    // Two cards fit 280 (132 + 8 + 132), in every column alike.
    flow.prepare({4}, {300, 280});
    // Columns stand the line spacing of 10 apart, so the second starts at 24 + 100 + 10 = 134.
    EXPECT_EQ(
        framesOf(flow, {4}),
        (QList<QRectF>{{24, 0, 100, 132}, {24, 140, 100, 132}, {134, 0, 100, 132}, {134, 140, 100, 132}}));
    EXPECT_EQ(flow.contentSize(), QSizeF(24 + 100 + 10 + 100 + 24, 280));

    // One fits 132: a single row of columns.
    flow.prepare({3}, {300, 132});
    // Three columns start at 24, 134 and 244.
    EXPECT_EQ(framesOf(flow, {3}),
              (QList<QRectF>{{24, 0, 100, 132}, {134, 0, 100, 132}, {244, 0, 100, 132}}));

    // Items of their own widths, centred across their column, read from the right when
    // mirrored.
    flow.setItemSizeProvider([](const IndexPath &path) { return QSizeF(path.item == 0 ? 60 : 80, 40); });
    flow.setMirrored(true);
    flow.prepare({2}, {400, 40});
    // Each item gets a column of its own because 40 + 8 + 40 exceeds 40; mirrored, the first
    // column ends 24 from the right at 400 − 24 − 60 = 316, and the next starts at 316 − 10 − 80 =
    // 226.
    EXPECT_EQ(framesOf(flow, {2}),
              (QList<QRectF>{{400 - 24 - 60, 0, 60, 40}, {400 - 24 - 60 - 10 - 80, 0, 80, 40}}));
}

// A chip never reaches past the right edge by more than the 2 points that each gap before
// it in its row adds: the rows are formed 8 apart and packed 10 apart.
TEST(CollectionViewLayout, ChipsReachPastTheRightEdgeOnlyByTheirWiderGaps)
{
    LeftAlignedCollectionViewFlowLayout chips;
    chips.setInteritemSpacing(8);
    chips.setSectionInset({24, 0, 24, 0});

    // A chip wider than the row gets a row of its own, cut to the row's width.
    const QList<qreal> wide{50, 400, 60};
    chips.setItemSizeProvider([&wide](const IndexPath &path) { return QSizeF(wide.at(path.item), 36); });
    chips.prepare({3}, {345, 400});
    // The inner width is 345 − 48 = 297, so the 400-point chip is cut to 297, and the chips before
    // and after it each land on another row, 46 points apart.
    EXPECT_EQ(framesOf(chips, {3}), (QList<QRectF>{{24, 0, 50, 36}, {24, 46, 297, 36}, {24, 92, 60, 36}}));

    // Chips of many widths in rooms of many widths: every chip starts inside the row and
    // ends no further past it than its gaps allow, and chips that share a row stand
    // exactly 10 apart.
    std::mt19937 random(7);
    // A fixed seed makes the 50 rounds repeat from run to run, so any failure can be reproduced.
    std::uniform_real_distribution<qreal> chipWidth(20, 260);
    std::uniform_int_distribution<int> roomWidth(60, 420);
    for (int round = 0; round < 50; ++round) {
        QList<qreal> widths;
        for (int item = 0; item < 30; ++item) {
            widths.append(chipWidth(random));
        }
        const qreal width = roomWidth(random);
        chips.setItemSizeProvider(
            [&widths](const IndexPath &path) { return QSizeF(widths.at(path.item), 36); });
        chips.prepare({30}, {width, 400});
        const QList<QRectF> frames = framesOf(chips, {30});
        int gapsBefore = 0;
        for (qsizetype item = 0; item < frames.size(); ++item) {
            SCOPED_TRACE(testing::Message() << "room " << width << ", chip " << item);
            // Rows are told apart by equal tops; gapsBefore counts the chips before this one in
            // its row, and each of those gaps adds 2 beyond the 8 the row was formed with.
            const bool sharesRow = item > 0 && frames.at(item).top() == frames.at(item - 1).top();
            gapsBefore = sharesRow ? gapsBefore + 1 : 0;
            EXPECT_GE(frames.at(item).left(), 24);
            // The 1e-9 absorbs the floating-point error from summing widths and gaps.
            EXPECT_LE(frames.at(item).right(), width - 24 + 2 * gapsBefore + 1e-9);
            if (sharesRow) {
                EXPECT_DOUBLE_EQ(frames.at(item).left(), frames.at(item - 1).right() + 10);
            }
        }
    }
}

TEST(CollectionViewLayout, PagingRestsOnWholePages)
{
    CollectionViewPagingLayout paging;
    // Each page fills the 400 × 800 room, so item 2 starts at 2 × 400 and four pages make 1600.
    paging.prepare({4}, {400, 800});
    EXPECT_EQ(paging.frameForItem({0, 2}), QRectF(800, 0, 400, 800));
    EXPECT_EQ(paging.contentSize(), QSizeF(1600, 800));
    // Without speed, a release before half a page (200) goes back and one past it goes on; a flick
    // rounds towards its own direction, so 450 forwards rests at 800 and 750 backwards at 400,
    // capped at 1600 − 400 = 1200 and floored at 0.
    const struct
    {
        const char *what;
        qreal released;
        qreal velocity;
        qreal rests;
    } cases[] = {
        {"slow, less than half way: back", 150, 0, 0},   {"slow, past half way: on", 250, 0, 400},
        {"flicked forwards a little", 450, 800, 800},    {"flicked backwards a little", 750, -800, 400},
        {"flicked past the last page", 1250, 800, 1200}, {"flicked before the first page", 0, -800, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(paging.restingOffset({c.released, 0}, {c.velocity, 0}), QPointF(c.rests, 0));
    }
    // A strip does not page, so it gives no resting offset.
    EXPECT_EQ(CollectionViewStripLayout().restingOffset({150, 0}, {0, 0}), std::nullopt);
}

TEST(CollectionViewLayout, ItemsInARectAreExactlyThoseWhoseFramesMeetIt)
{
    const QList<int> counts{7, 0, 12};
    // Every kind of layout is tried plain and mirrored, over sections of 7, 0 and 12 items, so an
    // empty section sits between two full ones.
    std::vector<std::unique_ptr<CollectionViewLayout>> layouts;
    for (const bool mirrored : {false, true}) {
        layouts.push_back(pickerStrip(mirrored));
        layouts.push_back(collectionGrid(mirrored));
        auto chips = std::make_unique<LeftAlignedCollectionViewFlowLayout>();
        chips->setItemSizeProvider(
            [](const IndexPath &path) { return QSizeF(30 + 17 * (path.item % 5), 36); });
        chips->setMirrored(mirrored);
        layouts.push_back(std::move(chips));
        auto paging = std::make_unique<CollectionViewPagingLayout>();
        paging->setSectionInset({10, 10, 10, 10});
        paging->setMirrored(mirrored);
        layouts.push_back(std::move(paging));
    }
    // Among the rects is one a point high whose top lies exactly on the 168-point tiles' bottom
    // edge, so the scan and the layout have to agree on edges that only touch; the last rect holds
    // everything.
    const QList<QRectF> rects{{0, 0, 393, 852},      {150, 100, 100, 100}, {300, 0, 400, 170},
                              {0, 500, 393, 300},    {1000, 0, 393, 852},  {24, 168, 100, 1},
                              {-50, -50, 2000, 5000}};
    for (const auto &layout : layouts) {
        layout->prepare(counts, {393, 852});
        for (const QRectF &rect : rects) {
            SCOPED_TRACE(testing::Message()
                         << layout->metaObject()->className() << (layout->isMirrored() ? " mirrored" : "")
                         << " in " << testing::PrintToString(rect));
            QList<IndexPath> expected;
            for (int section = 0; section < counts.size(); ++section) {
                for (int item = 0; item < counts.at(section); ++item) {
                    // The expected list comes from QRectF::intersects in section and item order,
                    // so indexPathsInRect() has to return that order as well.
                    if (layout->frameForItem({section, item}).intersects(rect)) {
                        expected.append({section, item});
                    }
                }
            }
            EXPECT_EQ(layout->indexPathsInRect(rect), expected);
        }
    }
}
