/*
 * Drives the preset picker end to end inside a real window. Each test builds a view model from
 * presets and hands it to a list controller. The controller is wrapped in a navigation controller
 * and then a bottom-sheet popup, which is presented from a root controller. Tests then inspect the
 * rows, the empty state, the navigation bar and the layout, or tap them with simulated mouse
 * clicks. A recording delegate writes what it hears into a separate Heard record that outlives it,
 * so the tests can also check that a missing or deleted delegate receives nothing. Looped cases
 * dismiss their sheet before the next one opens.
 */
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionViewController.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Views/EmptyStateView.h"
#include "Common/Views/PopupViewController.h"
#include "InstantAnimations.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/PresetPicker/PromptPresetSelectionItem.h"
#include "Scenes/PromptBuilder/PresetPicker/StringListSelectionTableViewViewCell.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the delegate heard; kept outside it, so a delegate that is gone can be checked too.
struct Heard
{
    QList<const SelectionListItemProtocol *> selected;
    // Counts presses of the empty state's button.
    int emptyStateTaps = 0;
};

class RecordingSelectionDelegate : public QObject, public StringListSelectionDelegate
{
public:
    explicit RecordingSelectionDelegate(Heard &heard)
        : m_heard(heard)
    {}

    // Records the item's address, so a test can compare it with the view model's own entry.
    void didSelect(const SelectionListItemProtocol &item) override { m_heard.selected.append(&item); }
    void didTapEmptyStateAction() override { ++m_heard.emptyStateTaps; }

private:
    // Held by reference, so the Heard must outlive the delegate; the reverse is allowed and is
    // tested below.
    Heard &m_heard;
};

PromptPreset preset(const QString &name)
{
    // Every preset gets a fresh id and the same two prompts, so presets that share a name differ
    // only by their id.
    return {QUuid::createUuid(), name, {u"golden hour"_s, u"35mm"_s}};
}

// The picker as the generate screen shows it: the root of a navigation controller in a
// swipeable bottom sheet as wide as the screen and 400 high.
class PresetPickerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Fonts::load(); }

    void SetUp() override
    {
        AppColors::registerNamedColors();
        // The opener is created with new and made the window's root; the fixture never deletes it
        // itself.
        window.setRootViewController(opener);
        window.show();
    }

    // Passing nullopt leaves the view model's items unset, which is distinct from an empty list.
    StringListSelectionViewController *open(std::optional<QList<PromptPreset>> presets,
                                            StringListSelectionDelegate *delegate)
    {
        auto viewModel = std::make_shared<StringListSelectionViewModel>();
        viewModel->selectionDelegate = delegate;
        if (presets) {
            viewModel->items = PromptPresetSelectionItem::presetsAsSelectionItems(*presets);
        }
        // The test keeps only a raw pointer to the picker after handing it into the navigation
        // controller and the popup.
        auto *picker = new StringListSelectionViewController;
        picker->viewModel = viewModel;
        picker->setTitle(StringListSelectionViewController::presetPickerTitle);
        // The sheet is as wide as the window and 400 high, as the fixture's description says.
        opener->present(new PopupViewController(new NavigationController(picker), QSizeF(window.width(), 400),
                                                FNMPopupStyle::bottomSheet, FNMPopupAnimationStyle::slideUp,
                                                true, true),
                        true);
        return picker;
    }

    static StringListSelectionTableViewViewCell *row(StringListSelectionViewController *picker, int index)
    {
        // Reads section 0 at the given row. The cast yields null if there is no cell there or it
        // is some other kind of widget.
        return qobject_cast<StringListSelectionTableViewViewCell *>(
            picker->listTableView()->cellForItem({0, index}));
    }

    static void tap(QWidget *widget)
    {
        // Clicks at the centre of the widget's own rect, in its local coordinates, with no
        // modifier keys.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void tapEmptyStateButton(StringListSelectionViewController *picker)
    {
        // The button is looked up by its object name inside the empty view.
        tap(picker->emptyView()->findChild<Button *>(u"emptyStateButton"_s));
    }

    // Members are destroyed in reverse order, so this outlives the window.
    InstantAnimations instant;
    Window window;
    BaseViewController *opener = new BaseViewController;
};

} // namespace

TEST_F(PresetPickerTest, ListsThePresetsByNameInStoredOrder)
{
    const struct
    {
        const char *what;
        QStringList names;
    } cases[] = {
        {"one preset", {u"Neon city"_s}},
        {"newest first, two of the same name", {u"Sunset"_s, u"Sunset"_s, u"Forest"_s}},
        {"a name of spaces, as typed", {u"   "_s}},
    };
    for (const auto &c : cases) {
        QList<PromptPreset> presets;
        for (const QString &name : c.names) {
            presets.append(preset(name));
        }
        // No delegate is needed, because this test only reads the rows.
        StringListSelectionViewController *picker = open(presets, nullptr);

        EXPECT_TRUE(picker->listTableView()->isVisible()) << c.what;
        EXPECT_FALSE(picker->emptyView()->isVisible()) << c.what;
        // One section holds exactly one row per name, including duplicate names and a name made
        // only of spaces.
        ASSERT_EQ(picker->listTableView()->numberOfItems(0), c.names.size()) << c.what;
        for (int index = 0; index < c.names.size(); ++index) {
            ASSERT_NE(row(picker, index), nullptr) << c.what << ", row " << index;
            EXPECT_EQ(row(picker, index)->textLabel()->text(), c.names.at(index))
                << c.what << ", row " << index;
            EXPECT_EQ(row(picker, index)->height(), 60) << c.what << ", row " << index;
        }
        // Dismissed without animation, so the next case opens a fresh sheet on the same opener.
        opener->dismiss(false);
    }
}

TEST_F(PresetPickerTest, ChoosingARowHandsItsOwnItemToTheDelegate)
{
    Heard heard;
    RecordingSelectionDelegate delegate(heard);
    const QList<PromptPreset> presets{preset(u"Sunset"_s), preset(u"Sunset"_s), preset(u"Forest"_s)};
    StringListSelectionViewController *picker = open(presets, &delegate);

    // The middle row is one of two presets named Sunset, so only the item's identity shows which
    // one was chosen.
    tap(row(picker, 1));

    ASSERT_EQ(heard.selected.size(), 1);
    // Same address as the view model's entry, so the delegate receives the item held by the view
    // model.
    EXPECT_EQ(heard.selected.first(), picker->viewModel->items->at(1).get());
    const auto *chosen = dynamic_cast<const PromptPresetSelectionItem *>(heard.selected.first());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->preset().id, presets.at(1).id) << "the second of two presets of the same name";
    EXPECT_EQ(heard.emptyStateTaps, 0);
}

TEST_F(PresetPickerTest, WithoutPresetsShowsTheEmptyStateWhoseButtonTellsTheDelegate)
{
    // An empty list and a list that was never given must look and behave the same.
    const struct
    {
        const char *what;
        std::optional<QList<PromptPreset>> presets;
    } cases[] = {
        {"no stored presets", QList<PromptPreset>{}},
        {"no list given", std::nullopt},
    };
    for (const auto &c : cases) {
        Heard heard;
        RecordingSelectionDelegate delegate(heard);
        StringListSelectionViewController *picker = open(c.presets, &delegate);
        EmptyStateView *empty = picker->emptyView();

        EXPECT_FALSE(picker->listTableView()->isVisible()) << c.what;
        ASSERT_TRUE(empty->isVisible()) << c.what;
        EXPECT_EQ(empty->findChild<InsettedLabel *>(u"emptyStateTitle"_s)->text(),
                  u"No presets yet. Save a prompt in the Prompt Builder to reuse it anytime."_s)
            << c.what;
        EXPECT_EQ(empty->findChild<Button *>(u"emptyStateButton"_s)->title(), u"Create"_s) << c.what;
        // A square as wide as the view, in its middle, give or take the rounding to whole points.
        const QWidget *view = picker->view();
        EXPECT_EQ(empty->x(), 0) << c.what;
        EXPECT_EQ(empty->width(), view->width()) << c.what;
        // Height within 1 of the width, and the vertical centre within 1 of the view's centre.
        EXPECT_NEAR(empty->height(), view->width(), 1) << c.what;
        EXPECT_NEAR(empty->geometry().center().y(), view->rect().center().y(), 1) << c.what;

        tapEmptyStateButton(picker);
        EXPECT_EQ(heard.emptyStateTaps, 1) << c.what;
        // The button reports an action, not a selection.
        EXPECT_TRUE(heard.selected.isEmpty()) << c.what;
        opener->dismiss(false);
    }
}

TEST_F(PresetPickerTest, WithoutALiveDelegateRowsAndTheEmptyStateButtonDoNothing)
{
    const struct
    {
        const char *what;
        bool delegateDestroyed; // else there never was one
        bool withPresets;
    } cases[] = {
        {"no delegate, a row", false, true},
        {"no delegate, the empty state's button", false, false},
        {"a destroyed delegate, a row", true, true},
        {"a destroyed delegate, the empty state's button", true, false},
    };
    for (const auto &c : cases) {
        Heard heard;
        // Created on the heap in every case so it can be deleted before the tap; in the
        // never-had-one cases it is never handed to the picker.
        auto *delegate = new RecordingSelectionDelegate(heard);
        StringListSelectionViewController *picker =
            open(c.withPresets ? QList<PromptPreset>{preset(u"Sunset"_s)} : QList<PromptPreset>{},
                 c.delegateDestroyed ? delegate : nullptr);
        // In the destroyed cases, the view model was given this delegate, which is now gone; the
        // taps below must reach no one.
        delete delegate;

        if (c.withPresets) {
            tap(row(picker, 0));
        } else {
            tapEmptyStateButton(picker);
        }
        // Heard outlives the delegate, so it can still be read here.
        EXPECT_TRUE(heard.selected.isEmpty()) << c.what;
        EXPECT_EQ(heard.emptyStateTaps, 0) << c.what;
        opener->dismiss(false);
    }
}

TEST_F(PresetPickerTest, TheBarShowsTheBoldTitleOverTheSheetAndNoBackItem)
{
    StringListSelectionViewController *picker = open(QList<PromptPreset>{preset(u"Sunset"_s)}, nullptr);
    NavigationController *navigation = picker->navigationController();
    NavigationBar *bar = navigation->navigationBar();

    const auto *title = bar->findChild<QLabel *>(u"navigationBarTitle"_s);
    EXPECT_EQ(title->text(), u"Select Preset"_s);
    EXPECT_EQ(navigation->title(), u"Select Preset"_s);
    // Fonts are compared through toString, which includes family, size and weight, so a bold 16
    // differs from a regular 16.
    EXPECT_EQ(title->font().toString(), AppFonts::bold(16).toString())
        << "not the regular 16 of the shared bar look";
    EXPECT_EQ(title->palette().color(QPalette::WindowText), AppColors::primaryTextColor());
    // There must be no button in the left slot and no button anywhere else in the bar.
    EXPECT_TRUE(bar->findChild<QWidget *>(u"navigationBarLeft"_s)->findChildren<Button *>().isEmpty());
    EXPECT_TRUE(bar->findChildren<Button *>().isEmpty()) << "the picker has no close button either";
}

TEST_F(PresetPickerTest, TheListFillsTheSheetAboveTheHomeIndicatorAndALongNameWrapsInItsRow)
{
    const QString longName =
        u"Misty mountain lake at dawn with a lone wooden rowing boat, soft pastel light and reflections"_s;
    StringListSelectionViewController *picker = open(QList<PromptPreset>{preset(longName)}, nullptr);
    const QWidget *view = picker->view();
    const QRect table = picker->listTableView()->geometry();

    EXPECT_EQ(table.left(), 0);
    EXPECT_EQ(table.width(), view->width());
    EXPECT_EQ(table.top(), 0);
    // The table starts at the top, spans the full width and stops short of the bottom by exactly
    // the window's bottom safe-area inset.
    EXPECT_EQ(view->height() - table.height(), window.safeAreaInsets().bottom())
        << "the sheet's bottom lies over the home indicator";

    StringListSelectionTableViewViewCell *cell = row(picker, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->height(), 60);
    const InsettedLabel *label = cell->textLabel();
    // Height the label needs at its current width; anything above one line spacing means the name
    // wrapped.
    const int textHeight = label->heightForWidth(label->width());
    EXPECT_GT(textHeight, label->fontMetrics().lineSpacing()) << "wrapped on more than one line";
    EXPECT_LE(textHeight, cell->height()) << "and still inside the row";
    // The whole label must stay inside the fixed 60 high row.
    EXPECT_TRUE(cell->rect().contains(label->geometry()));
}
