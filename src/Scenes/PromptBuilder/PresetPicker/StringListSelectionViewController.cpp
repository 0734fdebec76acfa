/*
 * Shows the view model's rows in a table, or an empty-state message with a button when there are
 * none. viewDidLoad builds the parts in a fixed order: the root view and its AnchorLayout first,
 * then the table and the empty view, which both pin into that layout, and last the choice of which
 * one shows. Rows are read from the view model on each call through items(). A tapped row and the
 * empty state's button are passed to the view model's delegate, and nothing happens when there is
 * no delegate.
 */
#include "StringListSelectionViewController.h"

#include "Common/Base/NavigationBarAppearance.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Views/EmptyStateView.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/TableView.h"
#include "StringListSelectionTableViewViewCell.h"

using namespace Qt::StringLiterals;

StringListSelectionViewController::StringListSelectionViewController(QObject *parent)
    : BaseViewController(parent)
{}

QList<std::shared_ptr<const SelectionListItemProtocol>> StringListSelectionViewController::items() const
{
    // A missing view model and unset items both give an empty list, so the row count is zero and
    // the empty state shows.
    return viewModel && viewModel->items ? *viewModel->items
                                         : QList<std::shared_ptr<const SelectionListItemProtocol>>();
}

StringListSelectionDelegate *StringListSelectionViewController::selectionDelegate() const
{
    // Null without a view model, and the delegate itself may be null too, so every caller checks
    // the pointer.
    return viewModel ? viewModel->selectionDelegate.get() : nullptr;
}

void StringListSelectionViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // setupView must come first because it creates m_layout; updateEmptyState must come last
    // because it touches both the table and the empty view.
    setupView();
    setupTableView();
    setupEmptyView();
    updateEmptyState();
}

void StringListSelectionViewController::setupView()
{
    QWidget *root = view();
    root->setObjectName(u"stringListSelection"_s);
    // The sheet's blurred material shows through.
    root->setAutoFillBackground(false);
    m_layout = new AnchorLayout(root);
    if (NavigationController *navigation = navigationController()) {
        NavigationBar *bar = navigation->navigationBar();
        // A transparent bar matches the root, which fills no background of its own.
        applyAppearance(bar, Qt::transparent);
        navigation->setTitle(presetPickerTitle);
        bar->setTitleStyle(AppFonts::bold(16), AppColors::primaryTextColor());
    }
    // The list is the first screen of its sheet: there is nothing to go back to.
    setLeftBarButtonItems(BarItems{});
}

void StringListSelectionViewController::setupTableView()
{
    m_listTableView = new TableView(view());
    m_listTableView->setObjectName(u"selectionListTable"_s);
    m_listTableView->setRowHeight(rowHeight);
    m_listTableView->setEstimatedRowHeight(rowHeight);
    // Registered here so that cellForRow can dequeue this cell type.
    m_listTableView->registerCell<StringListSelectionTableViewViewCell>();
    m_listTableView->setDataSource(this);
    m_listTableView->setDelegate(this);
    m_layout->pin(m_listTableView)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .top(Anchor::safeArea().top)
        .bottom(Anchor::safeArea().bottom);
}

void StringListSelectionViewController::setupEmptyView()
{
    // The empty state has no image: a message and a button that forwards to the delegate.
    m_emptyView = new EmptyStateView({QString(), localizedString(u"promptPresets.emptyState"_s),
                                      localizedString(u"myCollection.emptyState.action"_s),
                                      [this] { emptyStateAction(); }},
                                     view());
    // Height is pinned to the parent's width, so the area is a centred square; in a view 390 wide
    // it is 390 by 390.
    m_layout->pin(m_emptyView)
        .width(Anchor::parent().width)
        .height(Anchor::parent().width)
        .centerX(Anchor::parent().centerX)
        .centerY(Anchor::parent().centerY);
}

void StringListSelectionViewController::updateEmptyState()
{
    // The rows are checked only once, at load, since the view model's rows do not change after
    // that.
    const bool hasItems = !items().isEmpty();
    m_emptyView->setHidden(hasItems);
    m_listTableView->setHidden(!hasItems);
}

void StringListSelectionViewController::viewSafeAreaInsetsDidChange()
{
    // The layout exists only after viewDidLoad, and insets can change before then.
    if (m_layout) {
        m_layout->setSafeAreaInsets(safeAreaInsets());
        // Lays the view out again at once so that the table's top and bottom follow the new
        // insets.
        m_layout->activate();
    }
}

int StringListSelectionViewController::numberOfRows(TableView &, int)
{
    // A single section, so the section index is ignored.
    return int(items().size());
}

TableViewCell *StringListSelectionViewController::cellForRow(TableView &tableView, const IndexPath &indexPath)
{
    // When no cell comes back, nothing is configured and null is returned.
    auto *cell = tableView.dequeueReusableCell<StringListSelectionTableViewViewCell>(indexPath);
    if (cell) {
        cell->textLabel()->setText(items().at(indexPath.row())->title());
    }
    return cell;
}

void StringListSelectionViewController::didSelectRow(TableView &, const IndexPath &indexPath)
{
    // Without a delegate, a tap on a row does nothing.
    if (StringListSelectionDelegate *delegate = selectionDelegate()) {
        // Held here, since the delegate closes the sheet and with it this list.
        const std::shared_ptr<const SelectionListItemProtocol> item = items().at(indexPath.row());
        delegate->didSelect(*item);
    }
}

void StringListSelectionViewController::emptyStateAction()
{
    if (StringListSelectionDelegate *delegate = selectionDelegate()) {
        delegate->didTapEmptyStateAction();
    }
}
