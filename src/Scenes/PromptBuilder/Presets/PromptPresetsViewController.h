#pragma once

#include "Common/Base/BaseViewController.h"
#include "Persistence/PromptPreset.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "PromptPresetTableViewCellDelegate.h"

class EmptyStateView;
class TableView;

// "My Presets": the saved presets, newest first, each with its name and its parts as
// chips. A row's more button offers to delete it; that is all that can be done here.
// The screen reads the stored presets once, when it is made, and writes its own list
// back after each deletion. Without presets it shows an empty state whose button
// closes it.
class PromptPresetsViewController : public BaseViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate,
                                    public PromptPresetTableViewCellDelegate
{
    Q_OBJECT

public:
    static constexpr qreal estimatedRowHeight = 100;

    explicit PromptPresetsViewController(QObject *parent = nullptr);

    const QList<PromptPreset> &promptPresets() const { return m_promptPresets; }
    TableView *tableView() const { return m_tableView; }
    EmptyStateView *emptyView() const { return m_emptyView; }

    // Removes the first preset equal to this one in all its fields and stores the rest;
    // nothing when none is. The deletion is logged once stored; when the list cannot be
    // stored, the preset shows again and the user is told.
    void deletePreset(const PromptPreset &preset);

    int numberOfRows(TableView &tableView, int section) override;
    TableViewCell *cellForRow(TableView &tableView, const IndexPath &indexPath) override;

    // Offers to delete the row's preset, from a sheet that on a tablet points at the
    // row's more button.
    void moreTapped(PromptPresetTableViewCell &cell) override;

protected:
    void viewDidLoad() override;

private:
    // Shows the list as the screen holds it, or the empty state.
    void reloadPresets();

    QList<PromptPreset> m_promptPresets;
    // Children of the view, from viewDidLoad() on.
    TableView *m_tableView = nullptr;
    EmptyStateView *m_emptyView = nullptr;
};
