/*
 * Drives the settings screen: on load it builds the rows through the view model, fills a table
 * with four cell kinds and puts the version and the logo in the table's footer view. Every
 * data-source and delegate method reads the view model's sections through row(), and the section
 * at index 1 gets the titled other-apps header. Selecting a Basic or AppStore row passes its
 * action to handleAction, which logs an analytics event and then opens a link, the system
 * settings, the share sheet or the mail composer. Addresses pass through urlFrom first, so one
 * that does not parse is dropped before anything is opened.
 */
#include "ProfileViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/AppLinks.h"
#include "Common/Extension/ShareSheetTexts.h"
#include "Common/Views/ImageBarItem.h"
#include "Localization/Localization.h"
#include "Platform/Services/MailComposer.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "ProfileActionTableViewCell.h"
#include "ProfileAppStoreTableViewCell.h"
#include "ProfileLineTableViewCell.h"
#include "ProfileRowViews.h"
#include "ProfileSwitchTableViewCell.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Index of the section that buildTableViewModel fills from the other apps. Only this section gets
// a titled header, so the two must stay in step.
constexpr int otherAppsSection = 1;
// The version under the rows reads as a footnote.
constexpr qreal versionAlpha = 0.6;

// Each word with its first letter in upper case and the others in lower case.
QString capitalized(const QString &text)
{
    QString result = text;
    bool wordStart = true;
    // A character starts a word when the one before it is whitespace, and the first character
    // always does. So "OTHER apps" becomes "Other Apps": the space is left as it is and switches
    // the next letter to upper case.
    for (QChar &character : result) {
        character = wordStart ? character.toUpper() : character.toLower();
        wordStart = character.isSpace();
    }
    return result;
}

// An address as a URL; none when it is no valid address.
std::optional<QUrl> urlFrom(const QString &address)
{
    // In StrictMode a malformed address is marked invalid rather than corrected, so urlFrom
    // returns none and openURL does nothing for it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.isEmpty() ? std::optional(url) : std::nullopt;
}

QString queryValue(const QString &text)
{
    // Percent-encodes every character except the unreserved ones. A space becomes %20, a newline
    // %0A and an ampersand %26, so the text cannot split or end the mailto query.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void logEvent(Event event, const std::optional<AnalyticsParameters> &parameters = std::nullopt)
{
    AnalyticsManager::shared().logEvent(event, parameters);
}

} // namespace

ProfileViewController::ProfileViewController(QObject *parent)
    : BaseViewController(parent)
{}

void ProfileViewController::openSettings(ViewController &opener)
{
    // Each call makes a fresh controller and its own navigation stack, so the table is built anew,
    // with the texts and values of that moment.
    auto *navigation = new BaseNavigationController(new ProfileViewController);
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    opener.present(navigation, true);
}

void ProfileViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(localizedString(u"profile.screenTitle"_s));
    // Large titles are set only when the screen sits in a navigation controller; shown alone, it
    // keeps the default bar.
    if (NavigationController *navigation = navigationController()) {
        navigation->navigationBar()->setPrefersLargeTitles(true, AppFonts::bold(32));
    }
    setLeftBarButtonItems(BarItems{ImageBarItem::cancel()});
    setupTableView();
    setupFooter();
    // Built after the table exists and just before reloadData. Until then tableViewModel holds one
    // empty section, so earlier data-source calls get no rows.
    m_viewModel.tableViewModel = ProfileViewControllerViewModel::buildTableViewModel();
    m_profileTableView->reloadData();
    logEvent(Event::settingsPageOpened);
}

void ProfileViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The rows scroll under the home indicator, but the footer can rest above it.
    m_profileTableView->setContentInset(QMarginsF(0, 0, 0, safeAreaInsets().bottom()));
}

void ProfileViewController::setupTableView()
{
    m_profileTableView = new TableView(view());
    m_profileTableView->setObjectName(u"profileTableView"_s);
    // Sections end with no footer gap, so the headers alone space them apart.
    m_profileTableView->setSectionFooterHeight(0);
    // cellForRow dequeues all four of these kinds, so each one must be registered before the first
    // reload.
    m_profileTableView->registerCell<ProfileActionTableViewCell>();
    m_profileTableView->registerCell<ProfileSwitchTableViewCell>();
    m_profileTableView->registerCell<ProfileAppStoreTableViewCell>();
    m_profileTableView->registerCell<ProfileLineTableViewCell>();
    m_profileTableView->setDataSource(this);
    m_profileTableView->setDelegate(this);
    auto *layout = new AnchorLayout(view());
    layout->pin(m_profileTableView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
}

void ProfileViewController::setupFooter()
{
    auto *footer = new QWidget;
    footer->setObjectName(u"profileFooter"_s);
    // 131 is the sum of the parts: version top 28, version 24, logo top 20, logo 43 and logo
    // bottom 16.
    footer->setFixedHeight(int(footerHeight));

    // The version text is read once, when the footer is made.
    m_bottomInfoLabel = new QLabel(ProfileViewControllerViewModel::versionText(), footer);
    m_bottomInfoLabel->setObjectName(u"bottomInfoLabel"_s);
    m_bottomInfoLabel->setFont(AppFonts::regular(12));
    ViewPalette::setColor(m_bottomInfoLabel, QPalette::WindowText,
                          AppColors::withAlpha(AppColors::primaryTextColor(), versionAlpha));
    m_bottomInfoLabel->setWordWrap(true);
    m_bottomInfoLabel->setAlignment(Qt::AlignCenter);

    auto *logo = new ImageView(footer);
    logo->setObjectName(u"makerLogo"_s);
    logo->setContentMode(ImageView::ContentMode::aspectFit);
    logo->setTintColor(AppColors::primaryTextColor());
    logo->setImage(ImageAssets::image(u"makerLogo"_s, logoSize.toSize(), view()->devicePixelRatioF()));

    auto *layout = new AnchorLayout(footer);
    layout->pin(m_bottomInfoLabel)
        .top(Anchor::parent().top + versionTop)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(versionHeight);
    layout->pin(logo)
        .top(Anchor::of(m_bottomInfoLabel).bottom + logoTop)
        .centerX(Anchor::parent().centerX)
        .width(logoSize.width())
        .height(logoSize.height());
    // As the table's footer view, the version and the logo scroll along after the last row instead
    // of staying fixed on screen.
    m_profileTableView->setTableFooterView(footer);
}

void ProfileViewController::cancelBarButtonTapped()
{
    // The event is logged before the base class closes the screen.
    logEvent(Event::settingsPageClosed);
    BaseViewController::cancelBarButtonTapped();
}

const ProfileTableViewCellModel &ProfileViewController::row(const IndexPath &indexPath) const
{
    // Shared by every data-source and delegate method, so they all read the same section and row
    // for an index path.
    return m_viewModel.tableViewModel.at(indexPath.section).at(indexPath.row());
}

int ProfileViewController::numberOfSections(TableView &)
{
    return int(m_viewModel.tableViewModel.size());
}

int ProfileViewController::numberOfRows(TableView &, int section)
{
    // value() gives an empty section for an index out of range, so such a section reports zero
    // rows.
    return int(m_viewModel.tableViewModel.value(section).size());
}

TableViewCell *ProfileViewController::cellForRow(TableView &tableView, const IndexPath &indexPath)
{
    const ProfileTableViewCellModel &model = row(indexPath);
    // The row's alternative picks the cell kind: Basic gets the action cell, Switch the switch
    // cell, AppStore the app cell and Line the line cell.
    return std::visit(
        [&](const auto &value) -> TableViewCell * {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, ProfileTableViewCellModel::Basic>) {
                auto *cell = tableView.dequeueReusableCell<ProfileActionTableViewCell>(indexPath);
                // The dequeue may come back null; the null is then returned without configuring
                // anything.
                if (cell) {
                    cell->configure(model);
                }
                return cell;
            } else if constexpr (std::is_same_v<Kind, ProfileTableViewCellModel::Switch>) {
                auto *cell = tableView.dequeueReusableCell<ProfileSwitchTableViewCell>(indexPath);
                if (cell) {
                    // Goes through shownSwitchModel, so a refilled or reused cell shows the value
                    // readIsOn gives now, not the one stored when the table was built.
                    cell->configure(ProfileViewControllerViewModel::shownSwitchModel(value.switchModel));
                }
                return cell;
            } else if constexpr (std::is_same_v<Kind, ProfileTableViewCellModel::AppStore>) {
                auto *cell = tableView.dequeueReusableCell<ProfileAppStoreTableViewCell>(indexPath);
                if (cell) {
                    cell->configure(model);
                }
                return cell;
            } else {
                // A line shows nothing of its own, so its cell is returned without being
                // configured.
                return tableView.dequeueReusableCell<ProfileLineTableViewCell>(indexPath);
            }
        },
        model.value);
}

std::optional<qreal> ProfileViewController::heightForRow(TableView &, const IndexPath &indexPath)
{
    // AppStore rows size to their content, lines are 10 high, and Basic and Switch rows fall to
    // the last branch at 46.
    return std::visit(
        [](const auto &value) -> qreal {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, ProfileTableViewCellModel::AppStore>) {
                return TableView::automaticDimension;
            } else if constexpr (std::is_same_v<Kind, ProfileTableViewCellModel::Line>) {
                return lineRowHeight;
            } else {
                return actionRowHeight;
            }
        },
        row(indexPath).value);
}

QWidget *ProfileViewController::viewForHeader(TableView &, int section)
{
    // Only the other-apps section gets a view. Section 0 still gets the 24 high gap from
    // heightForHeader, just empty.
    if (section != otherAppsSection) {
        return nullptr;
    }
    auto *header = new QWidget;
    header->setObjectName(u"otherAppsHeader"_s);
    auto *label = new QLabel(capitalized(localizedString(u"profile.otherapps"_s)), header);
    label->setObjectName(u"otherAppsTitle"_s);
    label->setFont(AppFonts::bold(14));
    ViewPalette::setColor(label, QPalette::WindowText, AppColors::secondaryTextColor());
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    auto *layout = new AnchorLayout(header);
    // In the 64 high header the label starts 32 down and runs to the bottom, so it has the lower
    // 32 points, inset on both sides like the rows.
    layout->pin(label)
        .top(Anchor::parent().top + otherAppsHeaderTop)
        .bottom(Anchor::parent().bottom)
        .leading(Anchor::parent().leading + ProfileRowViews::sideInset)
        .trailing(Anchor::parent().trailing - ProfileRowViews::sideInset);
    return header;
}

std::optional<qreal> ProfileViewController::heightForHeader(TableView &, int section)
{
    return section == otherAppsSection ? otherAppsHeaderHeight : headerHeight;
}

void ProfileViewController::didSelectRow(TableView &, const IndexPath &indexPath)
{
    const ProfileTableViewCellModel &selected = row(indexPath);
    // Switch rows act through their switch and lines do nothing, so selecting either of them is
    // ignored here.
    const bool acts = std::holds_alternative<ProfileTableViewCellModel::Basic>(selected.value) ||
                      std::holds_alternative<ProfileTableViewCellModel::AppStore>(selected.value);
    if (acts) {
        handleAction(selected.action());
    }
}

void ProfileViewController::handleAction(const ProfileTableViewCellAction &action)
{
    using Case = ProfileTableViewCellAction::Case;
    // The event is logged before the effect. Share and help log inside shareApp and
    // contactSupport.
    switch (action.kind) {
    case Case::AppStore:
        // The app's name goes with the event, so the clicks can be told apart per app.
        logEvent(Event::otherAppClicked, AnalyticsParameters{{u"App Name"_s, action.appName}});
        openURL(action.urlString);
        break;
    case Case::Language:
        logEvent(Event::changeLanguageClicked);
        // Language opens the app's page in the system settings rather than a URL.
        UrlOpener::shared().openAppSettings();
        break;
    case Case::ShareTheApp:
        shareApp();
        break;
    case Case::RateUs:
        logEvent(Event::writeReviewClicked);
        openURL(AppLinks::writeReview());
        break;
    case Case::FollowUs:
        logEvent(Event::instagramClicked);
        openURL(AppLinks::socialProfile());
        break;
    case Case::PrivacyPolicy:
        logEvent(Event::privacyPolicyClicked);
        openURL(AppLinks::privacyPolicy());
        break;
    case Case::Help:
        contactSupport();
        break;
    case Case::TermsAndConditions:
        logEvent(Event::termsClicked);
        openURL(AppLinks::termsOfUse());
        break;
    // A Switch row's effect runs from its switch, not from selection, and Tutorial and None have
    // no effect on this screen.
    case Case::Switch:
    case Case::Tutorial:
    case Case::None:
        break;
    }
}

void ProfileViewController::openURL(const QString &address)
{
    // An address that does not parse, or one that openIfPossible declines, produces no message.
    if (const std::optional<QUrl> url = urlFrom(address)) {
        UrlOpener::shared().openIfPossible(*url);
    }
}

void ProfileViewController::shareApp()
{
    logEvent(Event::sharetheAppClicked);
    // If the web page address does not parse, the third text is empty, while the first two texts
    // are still shared.
    const std::optional<QUrl> webPage = urlFrom(AppLinks::webPage());
    ShareSheet::shared().shareTexts(*this,
                                    {localizedString(u"profile.shareApp.text"_s), u"\U0001F447"_s,
                                     webPage ? webPage->toString() : QString()},
                                    ShareSheetTexts::localized());
}

void ProfileViewController::contactSupport()
{
    logEvent(Event::contactUsClicked);
    MailComposer &composer = MailComposer::shared();
    // Where mail can be sent, the composer gets the address, subject and body as they are.
    if (composer.canSendMail()) {
        composer.compose(*this, {{AppLinks::supportMail()}, helpMailSubject, helpMailBody});
        return;
    }
    // Without a mail account the same mail goes out as a mailto link. The subject and body are
    // percent-encoded, so the & in the subject becomes %26 and cannot start a new query field.
    openURL(u"mailto:"_s + AppLinks::supportMail() + u"?subject="_s + queryValue(helpMailSubject) +
            u"&body="_s + queryValue(helpMailBody));
}
