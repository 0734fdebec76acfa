#pragma once

#include "Common/Base/BaseViewController.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "ProfileViewControllerViewModel.h"

class QLabel;
class TableView;

// The settings: language, sharing, rating, haptics, the social profile, help by mail and
// the legal pages, then the maker's other apps, and at the foot the app's version above
// the maker's logo. Opened full screen in a navigation stack of its own; the cancel item
// closes it. Links that cannot be opened are left alone without a word.
class ProfileViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal actionRowHeight = 46;
    static constexpr qreal lineRowHeight = 10;
    static constexpr qreal headerHeight = 24;
    static constexpr qreal otherAppsHeaderHeight = 64;
    static constexpr qreal otherAppsHeaderTop = 32;
    static constexpr qreal footerHeight = 131;
    static constexpr qreal versionTop = 28;
    static constexpr qreal versionHeight = 24;
    static constexpr QSizeF logoSize{160, 43};
    static constexpr qreal logoTop = 20;
    static constexpr qreal logoBottom = 16;
    // The help mail, as sent to the support address.
    static inline const QString helpMailSubject = QStringLiteral("Vesk Help & Support");
    static inline const QString helpMailBody =
        QStringLiteral("Hello, I want to tell you that:\n\n\nThanks \U0001F9E1");

    explicit ProfileViewController(QObject *parent = nullptr);

    // A new settings screen over `opener`, full screen in a navigation stack of its own.
    static void openSettings(ViewController &opener);

    const ProfileViewControllerViewModel &viewModel() const { return m_viewModel; }
    TableView *profileTableView() const { return m_profileTableView; }
    QLabel *bottomInfoLabel() const { return m_bottomInfoLabel; }

    // Logs the closing, then closes the settings.
    void cancelBarButtonTapped() override;
    // A selected row's action: its event first, then its effect.
    void handleAction(const ProfileTableViewCellAction &action);
    // The share sheet with the invitation text and the app's web page.
    void shareApp();
    // The help mail: in the mail composer where mail can be sent, else as a mail link.
    void contactSupport();
    // Opens a valid address that can be opened; anything else does nothing.
    void openURL(const QString &address);

    int numberOfSections(TableView &tableView) override;
    int numberOfRows(TableView &tableView, int section) override;
    TableViewCell *cellForRow(TableView &tableView, const IndexPath &indexPath) override;
    std::optional<qreal> heightForRow(TableView &tableView, const IndexPath &indexPath) override;
    QWidget *viewForHeader(TableView &tableView, int section) override;
    std::optional<qreal> heightForHeader(TableView &tableView, int section) override;
    void didSelectRow(TableView &tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupTableView();
    void setupFooter();
    const ProfileTableViewCellModel &row(const IndexPath &indexPath) const;

    ProfileViewControllerViewModel m_viewModel;
    TableView *m_profileTableView = nullptr;
    QLabel *m_bottomInfoLabel = nullptr;
};
