/*
 * Tests for the preset list screen. Each test seeds presets through GlobalVarManager and opens the
 * list in a fresh window, under a navigation controller presented from a root controller. It then
 * acts as a user does, through a row's more button and the action sheet, and checks the table, the
 * empty state, the stored list and the recorded analytics events. Deleting shows the change in the
 * table at once, while the stored list and the presetDeleted event follow later, so tests wait for
 * that event before reading storage. The row and deleteRow helpers work on the controller that
 * open returns.
 */
#include "Scenes/PromptBuilder/Presets/PromptPresetsViewController.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Views/EmptyStateView.h"
#include "FileSizeLimit.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/Presets/PromptPresetTableViewCell.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Lets gtest print presets in failure messages as the first eight characters of the braceless
// UUID, then the name and the prompts. Twins with equal names and prompts can still be told apart
// this way.
static void PrintTo(const PromptPreset &preset, std::ostream *os)
{
    *os << preset.id.toString(QUuid::WithoutBraces).left(8).toStdString() << ' ';
    // Name and prompts go through the PrintTo overloads from the included PrintTo.h.
    PrintTo(preset.name, os);
    *os << ' ';
    PrintTo(preset.prompts, os);
}

namespace {

// The preset list as the builder opens it: titled, in a plain navigation controller,
// presented as a sheet.
class PresetListTest : public testing::Test
{
protected:
    // Fonts load once for the whole suite, before any test's SetUp.
    static void SetUpTestSuite() { Fonts::load(); }

    void SetUp() override
    {
        AppColors::registerNamedColors();
        // The recording service is installed in every SetUp, and tests compare its whole event
        // list, so each test expects only the events it caused itself.
        analytics = RecordingAnalyticsService::install();
    }

    PromptPresetsViewController *open(const QList<PromptPreset> &stored,
                                      const DeviceProfile &profile = DeviceProfile::phone())
    {
        // Blocks until the seed is stored, so the controller reads exactly these presets when it
        // loads.
        GlobalVarManager::promptPresets.setWrappedValue(stored).waitForFinished();
        // Assigning to the unique_ptr destroys any window from an earlier open, as happens in the
        // tablet-then-phone loop below.
        window = std::make_unique<Window>(profile);
        opener = new BaseViewController;
        window->setRootViewController(opener);
        window->show();
        auto *presets = new PromptPresetsViewController;
        presets->setTitle(u"My Presets"_s);
        opener->present(new NavigationController(presets), true);
        // Pending layout requests are sent and the event queue drained, so the table has laid out
        // its visible cells before row() asks for them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return presets;
    }

    static PromptPresetTableViewCell *row(PromptPresetsViewController *presets, int index)
    {
        // Section 0 only. The result is null when that row has no cell on screen or the cell is
        // not a PromptPresetTableViewCell.
        return qobject_cast<PromptPresetTableViewCell *>(presets->tableView()->cellForItem({0, index}));
    }

    // Deletes through the row's more sheet, as the user does.
    void deleteRow(PromptPresetsViewController *presets, int index)
    {
        PromptPresetTableViewCell *cell = row(presets, index);
        // An ASSERT inside a void helper returns only from the helper; the calling test goes on
        // running.
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell->moreButton(), Qt::LeftButton, {}, cell->moreButton()->rect().center());
        auto *sheet = qobject_cast<AlertController *>(presets->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        // The delete action is found by its localized title, so this follows any change to that
        // string.
        sheet->tap(localizedString(u"myCollection.delete"_s));
    }

    bool deletionLogged() const
    {
        // qWaitFor keeps processing events until the predicate holds or its default timeout
        // passes. It returns false on timeout, which callers ASSERT on.
        return QTest::qWaitFor([&] { return analytics->events().contains(Event::presetDeleted); });
    }

    InstantAnimations instant;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    std::unique_ptr<Window> window;
    BaseViewController *opener = nullptr;
};

} // namespace

// With no stored presets, the list hides its table and shows the empty state with no icon. Running
// the button's action dismisses the whole list and logs nothing.
TEST_F(PresetListTest, WithoutPresetsShowsTheEmptyStateWhoseButtonClosesTheList)
{
    PromptPresetsViewController *presets = open({});
    EXPECT_TRUE(presets->tableView()->isHidden());
    ASSERT_FALSE(presets->emptyView()->isHidden());
    EXPECT_TRUE(presets->emptyView()->viewModel().iconName.isEmpty());
    EXPECT_EQ(presets->emptyView()->viewModel().title, localizedString(u"promptPresets.emptyState"_s));
    EXPECT_EQ(presets->emptyView()->viewModel().buttonTitle,
              localizedString(u"myCollection.emptyState.action"_s));
    // Runs the view model's action directly rather than clicking the button.
    presets->emptyView()->viewModel().buttonAction();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    // Opening the list, like closing it from the empty state, records no event at all.
    EXPECT_TRUE(analytics->logged.isEmpty());
}

// Two presets alike but for their identifiers: deleting one removes exactly that one.
TEST_F(PresetListTest, DeletingRemovesExactlyTheChosenPresetAndStoresTheRest)
{
    const PromptPreset first{QUuid::createUuid(), u"Dusk"_s, {u"red"_s, u"blue"_s}};
    const PromptPreset twin{QUuid::createUuid(), u"Dusk"_s, {u"red"_s, u"blue"_s}};
    const PromptPreset other{QUuid::createUuid(), u"Dawn"_s, {u"gold"_s}};
    PromptPresetsViewController *presets = open({first, twin, other});
    ASSERT_EQ(presets->tableView()->numberOfItems(0), 3);
    EXPECT_EQ(row(presets, 1)->titleLabel()->text(), u"Dusk"_s);

    deleteRow(presets, 1);
    // The controller's list is checked right after the tap, before the asynchronous store has been
    // confirmed.
    EXPECT_EQ(presets->promptPresets(), (QList<PromptPreset>{first, other}));
    EXPECT_EQ(presets->tableView()->numberOfItems(0), 2) << "the row goes at once";
    // Storage is only read after presetDeleted is logged, because the write finishes later.
    ASSERT_TRUE(deletionLogged());
    EXPECT_EQ(GlobalVarManager::promptPresets.wrappedValue(), (QList<PromptPreset>{first, other}));
    // moreClicked is logged when the sheet opens, and precedes presetDeleted.
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::moreClicked, Event::presetDeleted}));

    // A preset that is no longer listed is not deleted again.
    presets->deletePreset(twin);
    // Twin is no longer in the list, so calling deletePreset with it leaves storage as it was and
    // logs no second event, keeping the count at 2.
    EXPECT_EQ(GlobalVarManager::promptPresets.wrappedValue(), (QList<PromptPreset>{first, other}));
    EXPECT_EQ(analytics->events().size(), 2);
}

TEST_F(PresetListTest, DeletingTheLastPresetShowsTheEmptyState)
{
    // A single preset: deleting it switches visibility from the table to the empty view.
    PromptPresetsViewController *presets = open({{QUuid::createUuid(), u"Dusk"_s, {u"red"_s}}});
    deleteRow(presets, 0);
    EXPECT_TRUE(presets->tableView()->isHidden());
    EXPECT_FALSE(presets->emptyView()->isHidden());
    ASSERT_TRUE(deletionLogged());
    EXPECT_TRUE(GlobalVarManager::promptPresets.wrappedValue().isEmpty());
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::moreClicked, Event::presetDeleted}));
}

// A full disk: the preset shows again, stays stored, and the user is told.
TEST_F(PresetListTest, ADeletionThatCannotBeStoredIsSaidAndThePresetShowsAgain)
{
    // One hundred presets, each with a long part, so the stored list is large enough to exceed the
    // 1024 limit set below.
    QList<PromptPreset> stored;
    for (int i = 0; i < 100; ++i) {
        stored << PromptPreset{QUuid::createUuid(), u"Preset %1"_s.arg(i), {u"a long enough part"_s}};
    }
    PromptPresetsViewController *presets = open(stored);
    {
        // The fullDisk guard lives only inside this block. The alert is awaited inside it, so the
        // failed write happens while the guard holds.
        FileSizeLimit fullDisk(1024);
        deleteRow(presets, 0);
        // The row leaves the table at once, even though the write will fail afterwards.
        EXPECT_EQ(presets->tableView()->numberOfItems(0), 99);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return qobject_cast<AlertController *>(presets->presentedViewController()) != nullptr; }));
    }
    EXPECT_EQ(qobject_cast<AlertController *>(presets->presentedViewController())->message(),
              localizedString(u"request.error.somethingWentWrong"_s));
    // After the failure, the list, the table and the store all hold the original 100 presets
    // again, in their original order.
    EXPECT_EQ(presets->promptPresets(), stored);
    EXPECT_EQ(presets->tableView()->numberOfItems(0), 100);
    EXPECT_EQ(GlobalVarManager::promptPresets.wrappedValue(), stored);
    // A failed deletion logs no presetDeleted, only the sheet opening.
    EXPECT_EQ(analytics->events(), QList<Event>{Event::moreClicked});
}

// A long name wraps beside the more button; many parts wrap into rows of chips, and the
// row grows to show them all.
TEST_F(PresetListTest, ARowIsAsHighAsItsNameAndItsChips)
{
    // Fourteen parts, enough to wrap the chips into more than three rows of 36.
    QStringList parts;
    for (int index = 0; index < 14; ++index) {
        parts << u"cinematic lighting %1"_s.arg(index);
    }
    PromptPresetsViewController *presets =
        open({{QUuid::createUuid(),
               u"Misty mountain mornings with long shadows and a lake that mirrors every peak"_s, parts},
              {QUuid::createUuid(), u"Short"_s, {u"red"_s}}});
    PromptPresetTableViewCell *cell = row(presets, 0);
    ASSERT_NE(cell, nullptr);
    const QRect title = cell->titleLabel()->geometry();
    const QRect more = cell->moreButton()->geometry();
    // QRect::bottom and right are inclusive, which is why the checks below add 1 before adding a
    // spacing.
    EXPECT_GT(title.height(), 2 * QFontMetrics(cell->titleLabel()->font()).lineSpacing());
    // Works out to a gap of at least 16 between the title's last column and the button's first,
    // since title.right() + 17 <= more.left().
    EXPECT_LE(title.right() + 16, more.left() - 1) << "the name never runs under the more button";
    EXPECT_EQ(more.size(), QSize(44, 44));
    EXPECT_EQ(more.right() + 1, cell->width() - 24);
    EXPECT_EQ(title.left(), 24);
    EXPECT_EQ(title.top(), 24);

    CollectionView *chips = cell->chipsCollectionView();
    EXPECT_EQ(chips->y(), title.bottom() + 1 + 16);
    // The chip view is as tall as its content, so it never scrolls inside the row.
    EXPECT_EQ(chips->height(), qRound(chips->contentSize().height()));
    EXPECT_GT(chips->height(), 3 * 36);
    // The row ends 24 below the chips.
    EXPECT_EQ(cell->height(), chips->geometry().bottom() + 1 + 24);
    for (int item = 0; item < parts.size(); ++item) {
        QWidget *chip = chips->cellForItem({0, item});
        ASSERT_NE(chip, nullptr) << "every chip shows, " << item;
        const int left = chip->mapTo(chips, QPoint(0, 0)).x();
        EXPECT_GE(left, 24);
        EXPECT_LE(left + chip->width(), chips->width() - 24);
    }
    // The tall first row can push row 1 off screen, and row() finds only cells on screen, so row 1
    // is scrolled to the top first, without animation.
    presets->tableView()->scrollToItem({0, 1}, ScrollPosition::top, false);
    PromptPresetTableViewCell *shorter = row(presets, 1);
    ASSERT_NE(shorter, nullptr);
    // One line of chips: top padding 24, the title, a gap of 16, one chip row of 36, and bottom
    // padding 24.
    EXPECT_EQ(shorter->height(), 24 + shorter->titleLabel()->height() + 16 + 36 + 24);
}

TEST_F(PresetListTest, OnATabletTheMoreSheetPointsAtTheRowsMoreButton)
{
    // Each pass calls open, which builds a new window for its profile and reseeds storage with one
    // preset.
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        const bool tablet = profile.kind == DeviceProfile::Kind::tablet;
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        PromptPresetsViewController *presets = open({{QUuid::createUuid(), u"Dusk"_s, {u"red"_s}}}, profile);
        EXPECT_EQ(row(presets, 0)->titleLabel()->font().pixelSize(),
                  qRound(24 * (tablet ? LayoutConstants::layoutScale() : 1.0)));
        Button *more = row(presets, 0)->moreButton();
        QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
        auto *sheet = qobject_cast<AlertController *>(presets->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->style(), AlertController::Style::actionSheet);
        EXPECT_TRUE(sheet->alertTitle().isEmpty() && sheet->message().isEmpty());
        ASSERT_EQ(sheet->actions().size(), 2);
        EXPECT_EQ(sheet->actions().at(0).title, localizedString(u"myCollection.delete"_s));
        EXPECT_EQ(sheet->actions().at(0).style, AlertController::ActionStyle::destructive);
        EXPECT_EQ(sheet->actions().at(1).style, AlertController::ActionStyle::cancel);
        // The sheet is a popover only on a tablet; on a phone it is presented as a plain sheet.
        EXPECT_EQ(sheet->isPopover(), tablet);
        sheet->tap(localizedString(u"Cancel"_s));
        // Cancel deletes nothing, so the single seeded preset stays stored.
        EXPECT_EQ(GlobalVarManager::promptPresets.wrappedValue().size(), 1);
    }
}
