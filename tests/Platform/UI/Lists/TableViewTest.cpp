/*
 * Tests a table view's layout of sections, headers, rows and footers, its weak hold on a data
 * source and delegate, self-sizing rows under an estimate, and selection by tap versus in code.
 * Each test registers SizedRowCell, sets the source, resizes and shows the table before asking for
 * frames. Settings serves fixed 46-point rows and rows sized from contentHeights, which a test may
 * change before reloadData to see new heights and counts. The fixture makes animations instant for
 * each test and restores them afterwards.
 */
#include "Platform/UI/Lists/TableView.h"

#include "ListPrintTo.h"
#include "ListTestCells.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "PrintTo.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shaped like the settings screen: a first section of fixed rows without a header
// view, then a section of rows as high as their content under a header view. Records
// the taps the delegate hears.
class Settings : public TableViewDataSource, public TableViewDelegate
{
public:
    int numberOfSections(TableView &) override { return 2; }
    int numberOfRows(TableView &, int section) override
    {
        // Section 0 always has three rows; section 1 has one row per entry in contentHeights, so
        // changing that list and reloading changes the row count.
        return section == 0 ? 3 : int(contentHeights.size());
    }
    TableViewCell *cellForRow(TableView &table, const IndexPath &indexPath) override
    {
        auto *cell = table.dequeueReusableCell<SizedRowCell>(indexPath);
        // The height is set only when a cell was returned; a null is passed back to the table
        // unchanged.
        if (cell) {
            cell->setContentHeight(indexPath.section == 0 ? 20 : contentHeights.at(indexPath.row()));
        }
        return cell;
    }
    std::optional<qreal> heightForRow(TableView &, const IndexPath &indexPath) override
    {
        // automaticDimension makes section 1 rows as tall as their cells' content, which is 60, 78
        // and 90 in the first test.
        return indexPath.section == 0 ? 46.0 : TableView::automaticDimension;
    }
    QWidget *viewForHeader(TableView &, int section) override
    {
        // Section 0 has no header view, yet its header still takes 24 points from heightForHeader.
        return section == 1 ? new QLabel(QStringLiteral("Our Other Apps")) : nullptr;
    }
    // With 46-point rows, section 0 spans 24 + 3 × 46 + 10 = 172, which is where section 1's
    // 64-point header starts.
    std::optional<qreal> heightForHeader(TableView &, int section) override { return section == 1 ? 64 : 24; }
    std::optional<qreal> heightForFooter(TableView &, int section) override
    {
        // Returning nullopt for section 1 leaves its footer height to the table, and the first
        // test expects 0.
        return section == 0 ? std::optional<qreal>(10) : std::nullopt;
    }
    // Only taps arrive here; a selection made in code does not, as the last test checks.
    void didSelectRow(TableView &, const IndexPath &indexPath) override { taps.append(indexPath); }

    QList<int> contentHeights{60, 78, 90};
    QList<IndexPath> taps;
};

// The settings as a screen keeps them, a QObject: the table holds them weakly.
class ScreenSettings : public QObject, public Settings
{};

// Rows as high as their content, which is the same for every row.
class TallRows : public TableViewDataSource
{
public:
    int numberOfRows(TableView &, int) override { return 50; }
    TableViewCell *cellForRow(TableView &table, const IndexPath &indexPath) override
    {
        auto *cell = table.dequeueReusableCell<SizedRowCell>(indexPath);
        // Every cell reports 100, so a row that has been shown is 100 tall, while a row not yet
        // shown keeps the estimate of 44.
        cell->setContentHeight(100);
        return cell;
    }
};

class TableViewFixture : public testing::Test
{
protected:
    // Instant animations let scrollToItem settle at once; TearDown resets this so other tests keep
    // normal timing.
    void SetUp() override { Animator::shared().setInstant(true); }
    void TearDown() override { Animator::shared().setInstant(false); }
};

} // namespace

TEST_F(TableViewFixture, PlacesSectionHeadersRowsFootersAndTheTableFooter)
{
    Settings settings;
    TableView table;
    table.registerCell<SizedRowCell>();
    auto *footer = new QWidget;
    footer->setFixedHeight(131);
    table.setTableFooterView(footer);
    table.setDataSource(&settings);
    table.setDelegate(&settings);
    table.resize(393, 852);
    table.show();

    // Trace: header 0 runs 0–24, rows start at 24, 70 and 116, and footer 0 starts at 162. Header
    // 1 runs 172–236, its rows start at 236, 296 and 374, and the table footer begins at 464.
    EXPECT_EQ(table.rectForHeader(0), QRectF(0, 0, 393, 24));
    EXPECT_EQ(table.headerView(0), nullptr);
    const QList<QRectF> fixedRows{{0, 24, 393, 46}, {0, 70, 393, 46}, {0, 116, 393, 46}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table.frameForItem({0, row}), fixedRows.at(row)) << "row " << row;
    }
    EXPECT_EQ(table.rectForFooter(0), QRectF(0, 162, 393, 10));

    EXPECT_EQ(table.rectForHeader(1), QRectF(0, 172, 393, 64));
    ASSERT_NE(table.headerView(1), nullptr);
    EXPECT_EQ(table.headerView(1)->geometry(), QRect(0, 172, 393, 64));
    EXPECT_TRUE(table.headerView(1)->isVisible());
    const QList<QRectF> sizedRows{{0, 236, 393, 60}, {0, 296, 393, 78}, {0, 374, 393, 90}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table.frameForItem({1, row}), sizedRows.at(row)) << "row " << row;
        EXPECT_EQ(table.cellForItem({1, row})->geometry(), sizedRows.at(row).toRect());
    }
    EXPECT_EQ(table.rectForFooter(1).height(), 0);

    EXPECT_EQ(footer->geometry(), QRect(0, 464, 393, 131));
    // Content height is 464 + 131 = 595, where 131 is the table footer's fixed height.
    EXPECT_EQ(table.contentSize(), QSizeF(393, 595));
}

TEST_F(TableViewFixture, ForgetsADataSourceAndDelegateThatAreGone)
{
    auto settings = std::make_unique<ScreenSettings>();
    TableView table;
    table.registerCell<SizedRowCell>();
    table.setDataSource(settings.get());
    table.setDelegate(settings.get());
    table.resize(393, 852);
    table.show();
    ReusableCell *row = table.cellForItem({0, 1});
    ASSERT_NE(row, nullptr);
    ASSERT_NE(table.headerView(1), nullptr);

    // Destroying the QObject settings clears the table's weak references, so both getters return
    // null.
    settings.reset();
    EXPECT_EQ(table.dataSource(), nullptr);
    EXPECT_EQ(table.delegate(), nullptr);
    // A tap on a row still in view tells no one; a reload finds no sections.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    table.reloadData();
    // With no source, the reload finds no sections, so no cells or header views remain and the
    // content height is 0.
    EXPECT_TRUE(table.indexPathsForVisibleItems().isEmpty());
    EXPECT_EQ(table.headerView(1), nullptr);
    EXPECT_EQ(table.contentSize().height(), 0);
}

TEST_F(TableViewFixture, SelfSizingRowsCountAsEstimatedUntilTheyShow)
{
    TallRows rows;
    TableView table;
    table.registerCell<SizedRowCell>();
    table.setRowHeight(TableView::automaticDimension);
    table.setEstimatedRowHeight(44);
    table.setDataSource(&rows);
    table.resize(393, 300);
    table.show();

    // Row 0 has been shown and measured at 100, while row 49 has not been shown and still counts
    // as 44.
    EXPECT_EQ(table.frameForItem({0, 0}).height(), 100);
    EXPECT_EQ(table.frameForItem({0, 49}).height(), 44);

    // Scrolling each row to the top makes every row show and be measured. The cell count is
    // bounded by 300 / 44 + 2 = 8.
    for (int row = 0; row < 50; ++row) {
        table.scrollToItem({0, row}, ScrollPosition::top, false);
        // Never more rows made than fit the view at the estimated height.
        EXPECT_LE(table.contentView()->findChildren<SizedRowCell *>().size(), 300 / 44 + 2);
    }
    // Once all 50 rows are measured, the total is 5000 and row 49 starts at 4900. Row 49 cannot
    // reach the top, so the offset stops at 5000 − 300 = 4700.
    EXPECT_EQ(table.contentSize().height(), 50 * 100);
    EXPECT_EQ(table.frameForItem({0, 49}), QRectF(0, 4900, 393, 100));
    EXPECT_EQ(table.contentOffset().y(), 5000 - 300);
}

TEST_F(TableViewFixture, ATapOnARowTellsTheDelegateAndASelectionInCodeDoesNot)
{
    Settings settings;
    TableView table;
    table.registerCell<SizedRowCell>();
    table.setDataSource(&settings);
    table.setDelegate(&settings);
    table.resize(393, 852);
    table.show();

    // This selection is made in code, so the delegate records nothing.
    table.selectItem({1, 2}, false, ScrollPosition::none);
    EXPECT_TRUE(settings.taps.isEmpty());
    ReusableCell *row = table.cellForItem({0, 1});
    ASSERT_NE(row, nullptr);
    // The point (100, 20) lies inside row {0, 1}, which is 46 tall. The tap is recorded, and the
    // selection moves off {1, 2}.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    EXPECT_EQ(settings.taps, QList<IndexPath>{IndexPath({0, 1})});
    EXPECT_EQ(table.indexPathForSelectedItem(), IndexPath({0, 1}));
    EXPECT_FALSE(table.cellForItem({1, 2})->isSelected());

    // A reload asks again and clears the selection.
    settings.contentHeights = {30};
    table.reloadData();
    EXPECT_EQ(table.indexPathForSelectedItem(), std::nullopt);
    // Section 0 is unchanged, so the single 30-point row of section 1 still starts at 236.
    EXPECT_EQ(table.frameForItem({1, 0}), QRectF(0, 236, 393, 30));
}
