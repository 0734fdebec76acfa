/*
 * Lists the saved presets, each as a row with its name and parts, or shows an empty state whose
 * button closes the screen. The list shown is a copy of the stored presets, taken when the screen
 * is built. A row's more button opens a sheet whose delete action removes the preset from the copy
 * at once. The stored list is then asked to remove the same preset. If that write fails, the copy
 * is read again from storage, so the preset comes back and an error alert appears; if it succeeds,
 * the deletion is logged for analytics.
 */
#include "PromptPresetsViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/MoreSheet.h"
#include "Common/Views/EmptyStateView.h"
#include "Common/Views/ImageBarItem.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "PromptPresetTableViewCell.h"

using namespace Qt::StringLiterals;

PromptPresetsViewController::PromptPresetsViewController(QObject *parent)
    : BaseViewController(parent)
    , m_promptPresets(GlobalVarManager::promptPresets.wrappedValue())
{}

void PromptPresetsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setLeftBarButtonItems(BarItems{ImageBarItem::cancel()});
    QWidget *root = view();
    root->setObjectName(u"promptPresets"_s);
    ViewPalette::setBackgroundColor(root, AppColors::lightBlackDarkBlack());

    m_tableView = new TableView(root);
    m_tableView->setObjectName(u"presetsTable"_s);
    // Rows cannot be selected; the more button is the only control in a row.
    m_tableView->setAllowsSelection(false);
    // Each row's height comes from the cell's heightForWidth; the estimate is used only until a
    // row is measured.
    m_tableView->setRowHeight(TableView::automaticDimension);
    m_tableView->setEstimatedRowHeight(estimatedRowHeight);
    m_tableView->registerCell<PromptPresetTableViewCell>();
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);

    // A QPointer, so a tap on the empty state after the screen has gone does nothing.
    const QPointer<PromptPresetsViewController> screen(this);
    m_emptyView = new EmptyStateView({QString(), localizedString(u"promptPresets.emptyState"_s),
                                      localizedString(u"myCollection.emptyState.action"_s),
                                      [screen] {
                                          if (screen) {
                                              screen->dismiss(true);
                                          }
                                      }},
                                     root);

    auto *layout = new AnchorLayout(root);
    // The layout asks the controller for its current safe-area insets.
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    // The table starts at the very top and stops at the safe area's bottom.
    layout->pin(m_tableView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::safeArea().bottom);
    // A square as wide as the screen, centred, as in the preset picker.
    layout->pin(m_emptyView)
        .width(Anchor::parent().width)
        .height(Anchor::parent().width)
        .centerX(Anchor::parent().centerX)
        .centerY(Anchor::parent().centerY);
    // This first reload decides whether the table or the empty state shows.
    reloadPresets();
}

void PromptPresetsViewController::reloadPresets()
{
    m_tableView->reloadData();
    const bool hasPresets = !m_promptPresets.isEmpty();
    m_emptyView->setHidden(hasPresets);
    m_tableView->setHidden(!hasPresets);
}

int PromptPresetsViewController::numberOfRows(TableView &, int)
{
    return int(m_promptPresets.size());
}

TableViewCell *PromptPresetsViewController::cellForRow(TableView &tableView, const IndexPath &indexPath)
{
    auto *cell = tableView.dequeueReusableCell<PromptPresetTableViewCell>(indexPath);
    if (cell) {
        // The delegate is set on every configure because rows are reused.
        cell->configure(m_promptPresets.at(indexPath.row()));
        cell->setDelegate(this);
    }
    return cell;
}

void PromptPresetsViewController::moreTapped(PromptPresetTableViewCell &cell)
{
    // A row that was never configured has no preset, so no sheet opens.
    if (!cell.promptPreset()) {
        return;
    }
    // Copied out, so the delete action keeps working with this preset even if the row is reused
    // while the sheet is open.
    const PromptPreset preset = *cell.promptPreset();
    const QPointer<PromptPresetsViewController> screen(this);
    auto *sheet = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
    sheet->addAction({localizedString(u"myCollection.delete"_s), AlertController::ActionStyle::destructive,
                      [screen, preset] {
                          if (screen) {
                              screen->deletePreset(preset);
                          }
                      }});
    // Cancel has no handler and only closes the sheet.
    sheet->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    // The sheet is anchored to this row's more button.
    MoreSheet::present(*this, sheet, cell.moreButton());
}

void PromptPresetsViewController::deletePreset(const PromptPreset &preset)
{
    // Finds the first preset equal to this one; when none is found, as after an earlier delete of
    // the same preset, nothing happens.
    const qsizetype index = m_promptPresets.indexOf(preset);
    if (index < 0) {
        return;
    }
    // Removed from the copy before the write, so the row disappears at once.
    m_promptPresets.removeAt(index);
    reloadPresets();
    // The stored list loses the same preset once the writes before are done; when that
    // cannot be written, the preset stays and shows again.
    const QFuture<Outcome> stored =
        GlobalVarManager::promptPresets.change([preset](QList<PromptPreset> &presets) {
            // Removes only the first equal preset in the stored list, and only if it is still
            // there.
            if (const qsizetype index = presets.indexOf(preset); index >= 0) {
                presets.removeAt(index);
            }
        });
    whenFinished(this, stored, [this](const Outcome &deleted) {
        if (deleted) {
            AnalyticsManager::shared().logEvent(Event::presetDeleted);
            return;
        }
        // The stored list still holds the preset, so reading it again brings the row back.
        m_promptPresets = GlobalVarManager::promptPresets.wrappedValue();
        reloadPresets();
        AlertHelpers::showSomethingWentWrong(*this);
    });
}
