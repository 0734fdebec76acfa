#pragma once

#include "Common/Base/BaseViewController.h"
#include "Common/Views/EmptyStateView.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "StringListSelectionViewModel.h"

#include <QPointer>
#include <memory>

class AnchorLayout;

// A short pick-one list of texts, shown in a bottom sheet under a navigation bar: a
// chosen row and the empty state's button go to the view model's delegate, which
// closes the sheet. The list knows its items only by their titles.
class StringListSelectionViewController : public BaseViewController,
                                          public TableViewDataSource,
                                          public TableViewDelegate
{
    Q_OBJECT

public:
    // Every row is this high, so a long title wraps inside it.
    static constexpr qreal rowHeight = 60;
    // The app opens the list only to pick a preset; this title is shown untranslated.
    static inline const QString presetPickerTitle = QStringLiteral("Select Preset");

    explicit StringListSelectionViewController(QObject *parent = nullptr);

    // Set by the opener before the view loads.
    std::shared_ptr<StringListSelectionViewModel> viewModel;

    TableView *listTableView() const { return m_listTableView; }
    EmptyStateView *emptyView() const { return m_emptyView; }

    int numberOfRows(TableView &tableView, int section) override;
    TableViewCell *cellForRow(TableView &tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView &tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewSafeAreaInsetsDidChange() override;

private:
    QList<std::shared_ptr<const SelectionListItemProtocol>> items() const;
    StringListSelectionDelegate *selectionDelegate() const;

    void setupView();
    void setupTableView();
    void setupEmptyView();
    void updateEmptyState();
    void emptyStateAction();

    QPointer<AnchorLayout> m_layout;
    QPointer<TableView> m_listTableView;
    QPointer<EmptyStateView> m_emptyView;
};
