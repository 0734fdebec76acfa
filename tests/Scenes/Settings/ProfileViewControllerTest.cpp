/*
 * Drives the settings screen controller through its view model, table, actions and presentation.
 * The SettingsScreen fixture shows a window with a plain root view controller and swaps the URL
 * opener, share sheet and mail composer for fakes. Each logged analytics event is also written
 * into the shared CallLog, so one ordered list shows events and service calls together. open()
 * presents the screen and must come before table() or tapRow(), which both go through settings. It
 * clears CallLog but not the recorded analytics, so the opening event stays in
 * analytics->events(). One test builds the view model directly, without the fixture.
 */
#include "Scenes/Settings/ProfileViewController.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppLinks.h"
#include "InstantAnimations.h"
#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/Haptics.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Services/MailComposer.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Settings/ProfileAppStoreTableViewCell.h"
#include "Scenes/Settings/ProfileSwitchTableViewCell.h"
#include "fakes/CallLog.h"
#include "fakes/FakeMailComposer.h"
#include "fakes/FakeShareSheet.h"
#include "fakes/FakeUrlOpener.h"
#include "fakes/RecordingAnalyticsService.h"
#include "fakes/RecordingHaptics.h"

#include <QLabel>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Action = ProfileTableViewCellAction;
using Row = ProfileTableViewCellModel;

QString text(const char *key)
{
    // The same localized text the screen looks up, so expectations follow the current language.
    return localizedString(QLatin1String(key));
}

QString eventCall(Event event)
{
    // The form an analytics event takes in CallLog, so expected lists can interleave events with
    // service calls.
    return u"event(%1)"_s.arg(event.displayName());
}

// A row's kind and texts, in one line: "Basic Language | English | Chat".
QString describe(const Row &row)
{
    // Turns the row variant into one comparable line. An absent secondary text prints as "-", and
    // every kind other than Basic, Switch and AppStore prints as "Line".
    return std::visit(
        [](const auto &value) -> QString {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, Row::Basic>) {
                return u"Basic %1 | %2 | %3"_s.arg(value.primaryText, value.secondaryText.value_or(u"-"_s),
                                                   value.leftIconName);
            } else if constexpr (std::is_same_v<Kind, Row::Switch>) {
                return u"Switch %1 | %2"_s.arg(value.switchModel.title, value.switchModel.leftIconName);
            } else if constexpr (std::is_same_v<Kind, Row::AppStore>) {
                return u"AppStore %1 | %2 | %3 | %4"_s.arg(value.primaryText,
                                                           value.secondaryText.value_or(u"-"_s),
                                                           value.leftIconName, value.rightButtonText);
            } else {
                return u"Line"_s;
            }
        },
        row.value);
}

// The settings opened over a plain screen in a phone window, with the outside services
// faked; every event and service call goes into one CallLog, in order.
class SettingsScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        // Appending at the moment of logging keeps each event in its true place relative to the
        // fake services' own CallLog entries.
        analytics->onLogged = [](const RecordingAnalyticsService::LoggedEvent &logged) {
            CallLog::shared().append(eventCall(logged.event));
        };
        auto opener = std::make_unique<FakeUrlOpener>();
        // The shared slot owns the fake, and the test keeps a raw pointer to inspect it until
        // TearDown replaces it.
        urlOpener = opener.get();
        UrlOpener::setShared(std::move(opener));
        auto sheet = std::make_unique<FakeShareSheet>();
        shareSheet = sheet.get();
        ShareSheet::setShared(std::move(sheet));
        // The default is a composer that cannot send; tests that need sending call
        // useMailComposer(true) before acting.
        useMailComposer(false);
        // The root is placed and shown before any open(), so the presented screen lays out in a
        // real window.
        window.setRootViewController(root);
        window.show();
    }
    void TearDown() override
    {
        // Clears the shared slots, so no later test reaches this test's fakes.
        UrlOpener::setShared(nullptr);
        ShareSheet::setShared(nullptr);
        MailComposer::setShared(nullptr);
    }

    void useMailComposer(bool canSend)
    {
        // Replaces the shared composer, which releases the previous fake; mailComposer then points
        // at the new one.
        auto composer = std::make_unique<FakeMailComposer>(canSend);
        mailComposer = composer.get();
        MailComposer::setShared(std::move(composer));
    }

    ProfileViewController *open()
    {
        // openSettings presents a navigation controller on root. settings stays null if the
        // presented controller or its top is not of the expected type, and tests ASSERT on that.
        ProfileViewController::openSettings(*root);
        auto *navigation = qobject_cast<NavigationController *>(root->presentedViewController());
        settings =
            navigation ? qobject_cast<ProfileViewController *>(navigation->topViewController()) : nullptr;
        // Cleared after opening, so entries made while opening never appear in a test's expected
        // calls.
        CallLog::shared().clear();
        return settings;
    }
    TableView *table() const { return settings->profileTableView(); }
    void tapRow(const IndexPath &indexPath)
    {
        // Scrolled without animation first, because cellForItem returns null for a row out of
        // sight.
        table()->scrollToItem(indexPath, ScrollPosition::centeredVertically, false);
        ReusableCell *cell = table()->cellForItem(indexPath);
        ASSERT_NE(cell, nullptr) << indexPath.section << "/" << indexPath.item;
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() / 2));
    }

    InstantAnimations instant;
    Window window;
    ViewController *root = new ViewController;
    ProfileViewController *settings = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    FakeUrlOpener *urlOpener = nullptr;
    FakeShareSheet *shareSheet = nullptr;
    FakeMailComposer *mailComposer = nullptr;
};

} // namespace

TEST_F(SettingsScreen, ListsTheServiceRowsWithSeparatorsThenTheOtherApps)
{
    // Stored as off before opening, so the switch row must start off.
    AppSettings::shared().setEnableHaptics(false);
    ASSERT_NE(open(), nullptr);
    const QList<ProfileViewControllerViewModel::Section> &sections = settings->viewModel().tableViewModel;
    ASSERT_EQ(sections.size(), 2);
    QStringList services;
    for (const Row &row : sections.at(0)) {
        services << describe(row);
    }
    const QString line = u"Line"_s;
    // Fifteen items: eight rows with a Line between each pair. The switch lands at index 6: Basic,
    // Line, Basic, Line, Basic, Line, Switch.
    EXPECT_EQ(services, (QStringList{u"Basic %1 | %2 | Chat"_s.arg(text("profile.changeLanguage"),
                                                                   AppLanguage::current().displayName()),
                                     line, u"Basic %1 | - | Send"_s.arg(text("profile.shareApp")), line,
                                     u"Basic %1 | - | Star"_s.arg(text("profile.rateUs")), line,
                                     u"Switch %1 | enableHaptics"_s.arg(text("profile.enableHaptics")), line,
                                     u"Basic %1 | - | instagram"_s.arg(text("profile.followUs")), line,
                                     u"Basic %1 | - | Message"_s.arg(text("profile.help")), line,
                                     u"Basic %1 | - | ShieldDone"_s.arg(text("profile.privacyPolicy")), line,
                                     u"Basic %1 | - | Paper"_s.arg(text("profile.termsAndConditions"))}));
    // std::get throws if item 6 is not a Switch, which also fails the test.
    const auto &haptics = std::get<Row::Switch>(sections.at(0).at(6).value);
    EXPECT_FALSE(haptics.switchModel.isOn) << "the switch starts from the stored flag";
    for (const QString &icon : {u"Chat"_s, u"Send"_s, u"Star"_s, u"enableHaptics"_s, u"instagram"_s,
                                u"Message"_s, u"ShieldDone"_s, u"Paper"_s, u"makerLogo"_s}) {
        // Every icon the rows name, and the footer's logo, must exist as an asset.
        EXPECT_TRUE(ImageAssets::contains(icon)) << icon.toStdString();
    }

    const QList<AppLinks::OtherApp> apps = AppLinks::otherApps();
    ASSERT_EQ(apps.size(), 5);
    ASSERT_EQ(sections.at(1).size(), apps.size());
    for (int index = 0; index < apps.size(); ++index) {
        const Row &row = sections.at(1).at(index);
        EXPECT_EQ(describe(row), u"AppStore %1 | %2 | %3 | GET"_s.arg(
                                     apps.at(index).name, apps.at(index).subtitle, apps.at(index).logoName));
        // Each app row's action carries that app's store address and name, in the order AppLinks
        // lists them.
        EXPECT_EQ(row.action(), Action::appStore(apps.at(index).storeAddress, apps.at(index).name));
    }
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(table()->numberOfItems(0), 15);
    EXPECT_EQ(table()->numberOfItems(1), 5);
}

TEST_F(SettingsScreen, RowHeightsHeadersAndFooterKeepTheirMeasures)
{
    ASSERT_NE(open(), nullptr);
    const struct
    {
        IndexPath row;
        qreal height;
    } rows[] = {{{0, 0}, 46}, {{0, 1}, 10}, {{0, 6}, 46}, {{0, 14}, 46}, {{1, 0}, 78}, {{1, 4}, 78}};
    for (const auto &c : rows) {
        // Scrolled into view first, so the frame belongs to a laid-out item.
        table()->scrollToItem(c.row, ScrollPosition::centeredVertically, false);
        EXPECT_DOUBLE_EQ(table()->frameForItem(c.row).height(), c.height)
            << c.row.section << "/" << c.row.item;
    }

    EXPECT_DOUBLE_EQ(table()->rectForHeader(0).height(), 24);
    // Section 0 reserves 24 points of header space but has no header view.
    EXPECT_EQ(table()->headerView(0), nullptr);
    EXPECT_DOUBLE_EQ(table()->rectForHeader(1).height(), 64);
    ASSERT_NE(table()->headerView(1), nullptr);
    const auto *title = table()->headerView(1)->findChild<QLabel *>(u"otherAppsTitle"_s);
    ASSERT_NE(title, nullptr);
    // The title sits in the bottom half of the 64-point header, 32 + 32 = 64, inset 24 on each
    // side.
    EXPECT_EQ(title->geometry(), QRect(24, 32, table()->width() - 48, 32));
    EXPECT_DOUBLE_EQ(table()->rectForFooter(0).height(), 0);

    QWidget *footer = table()->tableFooterView();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->height(), 131);
    EXPECT_EQ(settings->bottomInfoLabel()->text(),
              localizedFormat(u"profile.version"_s, {u"" VESK_VERSION ""_s}));
    EXPECT_EQ(settings->bottomInfoLabel()->geometry(), QRect(0, 28, footer->width(), 24));
    const QWidget *logo = footer->findChild<QWidget *>(u"makerLogo"_s);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry().size(), QSize(160, 43));
    EXPECT_EQ(logo->geometry().top(), 28 + 24 + 20);
    EXPECT_NEAR(logo->geometry().center().x(), footer->width() / 2.0, 1.0);
    // The footer stacks label 28..52, a 20-point gap, and the logo at 72..115, leaving 131 - 115 =
    // 16 below.
    EXPECT_EQ(footer->height() - logo->geometry().bottom() - 1, 16);
}

TEST_F(SettingsScreen, OtherAppsHeaderCapitalizesEachWord)
{
    const struct
    {
        const char *language;
        QString title;
    } cases[] = {
        {"en-US", u"Our Other Apps"_s},
        {"fr-FR", u"Nos Autres Apps"_s},
        {"ru-RU", u"Другие Наши Приложения"_s},
        {"ar-AR", u"تطبيقاتنا الأخرى"_s},
    };
    for (const auto &c : cases) {
        // Overrides the preferred languages before each open, so the screen is built in that
        // language.
        PreferredLanguages::setOverride(QStringList{QLatin1String(c.language)});
        ASSERT_NE(open(), nullptr);
        // Scrolled to section 1 so its header view exists.
        table()->scrollToItem({1, 0}, ScrollPosition::centeredVertically, false);
        const auto *title = table()->headerView(1)->findChild<QLabel *>(u"otherAppsTitle"_s);
        ASSERT_NE(title, nullptr) << c.language;
        EXPECT_EQ(title->text(), c.title) << c.language;
        // Dismissed so the next case's open() presents a fresh screen in the next language.
        root->dismiss(false);
    }
}

TEST_F(SettingsScreen, EachActionLogsItsEventBeforeItsEffect)
{
    const QString store = u"https://apps.vesk.example/vesk-sleep"_s;
    const struct
    {
        const char *what;
        Action action;
        QStringList calls;
        bool opensNothing = false;
    } cases[] = {
        {"other app",
         Action::appStore(store, u"Vesk Sleep"_s),
         {eventCall(Event::otherAppClicked), u"open(%1)"_s.arg(store)}},
        {"other app whose page cannot open",
         Action::appStore(store, u"Vesk Sleep"_s),
         {eventCall(Event::otherAppClicked)},
         true},
        {"other app with no valid address",
         Action::appStore(u"https://apps vesk"_s, u"Vesk Sleep"_s),
         {eventCall(Event::otherAppClicked)}},
        {"language",
         {Action::Case::Language},
         {eventCall(Event::changeLanguageClicked), u"open(app-settings:)"_s}},
        {"share",
         {Action::Case::ShareTheApp},
         {eventCall(Event::sharetheAppClicked), u"shareSheet.shareTexts(3)"_s}},
        {"rate",
         {Action::Case::RateUs},
         {eventCall(Event::writeReviewClicked), u"open(%1)"_s.arg(AppLinks::writeReview())}},
        {"follow",
         {Action::Case::FollowUs},
         {eventCall(Event::instagramClicked), u"open(%1)"_s.arg(AppLinks::socialProfile())}},
        {"privacy",
         {Action::Case::PrivacyPolicy},
         {eventCall(Event::privacyPolicyClicked), u"open(%1)"_s.arg(AppLinks::privacyPolicy())}},
        {"terms",
         {Action::Case::TermsAndConditions},
         {eventCall(Event::termsClicked), u"open(%1)"_s.arg(AppLinks::termsOfUse())}},
        {"help",
         {Action::Case::Help},
         {eventCall(Event::contactUsClicked),
          u"mailComposer.compose(%1)"_s.arg(ProfileViewController::helpMailSubject)}},
        {"switch", {Action::Case::Switch}, {}},
        {"tutorial", {Action::Case::Tutorial}, {}},
        {"none", {Action::Case::None}, {}},
    };
    // Lets the language case open the app's settings, and lets the help case reach the composer
    // instead of a mail link.
    urlOpener->opensAppSettings = true;
    useMailComposer(true);
    ASSERT_NE(open(), nullptr);
    for (const auto &c : cases) {
        urlOpener->opensNothing = c.opensNothing;
        CallLog::shared().clear();
        // Both logs are cleared per case, so each case is judged on its own calls and events.
        analytics->logged.clear();
        settings->handleAction(c.action);
        EXPECT_EQ(CallLog::shared().calls(), c.calls) << c.what;
        for (const RecordingAnalyticsService::LoggedEvent &logged : analytics->logged) {
            const std::optional<AnalyticsParameters> expected =
                logged.event == Event::otherAppClicked
                    ? std::optional(AnalyticsParameters{{u"App Name"_s, u"Vesk Sleep"_s}})
                    : std::nullopt;
            // Only otherAppClicked carries parameters, the tapped app's name; every other event
            // carries none.
            EXPECT_EQ(logged.parameters, expected) << c.what;
        }
    }
}

TEST_F(SettingsScreen, SharesTheInvitationThePointingHandAndTheWebPage)
{
    ASSERT_NE(open(), nullptr);
    settings->shareApp();
    ASSERT_EQ(shareSheet->texts.size(), 1);
    // One share with three texts: the localized invitation, a single emoji and the web page
    // address.
    EXPECT_EQ(shareSheet->texts.first(),
              (QStringList{text("profile.shareApp.text"), u"\U0001F447"_s, AppLinks::webPage()}));
}

TEST_F(SettingsScreen, HelpWritesToSupportInTheComposerOrByAMailLink)
{
    useMailComposer(true);
    ASSERT_NE(open(), nullptr);
    settings->contactSupport();
    ASSERT_EQ(mailComposer->mails.size(), 1);
    const MailComposer::Mail &mail = mailComposer->mails.first();
    EXPECT_EQ(mail.recipients, QStringList{AppLinks::supportMail()});
    EXPECT_EQ(mail.subject, u"Vesk Help & Support"_s);
    EXPECT_EQ(mail.body, u"Hello, I want to tell you that:\n\n\nThanks \U0001F9E1"_s);
    // The emoji lies outside the BMP and takes 4 UTF-8 bytes: 31 for the first sentence, 3
    // newlines, "Thanks " (7) and 4 make 45.
    EXPECT_EQ(mail.body.toUtf8().size(), 45);
    // When the composer can send, no link is opened.
    EXPECT_TRUE(urlOpener->opened.isEmpty());

    // Without a mail account: the same mail as a link, its texts escaped as query values.
    useMailComposer(false);
    settings->contactSupport();
    ASSERT_EQ(urlOpener->opened.size(), 1);
    // Comma, colon, ampersand, spaces, newlines and the emoji's bytes are all percent-encoded, so
    // the subject and body stay single query values.
    EXPECT_EQ(urlOpener->opened.first().toEncoded(),
              "mailto:support@vesk.example?subject=Vesk%20Help%20%26%20Support"
              "&body=Hello%2C%20I%20want%20to%20tell%20you%20that%3A%0A%0A%0AThanks%20%F0%9F%A7%A1");
    // Decoding the subject gives the text back, "&" included, so the ampersand did not split the
    // query.
    EXPECT_EQ(QUrlQuery(urlOpener->opened.first()).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"Vesk Help & Support"_s);

    // When the link cannot be opened either, nothing else is tried (the opener says so).
    urlOpener->opensNothing = true;
    CallLog::shared().clear();
    settings->contactSupport();
    // Only the event remains: no composer call and no further attempt after the refused link.
    EXPECT_EQ(CallLog::shared().calls(), QStringList{eventCall(Event::contactUsClicked)});
}

TEST_F(SettingsScreen, HapticsSwitchFlipsTheStoredFlagAndPlaysOnlyWhenTurnedOn)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    // Installed before opening, so the screen's switch plays into this recorder.
    Haptics::setShared(std::move(recording));
    AppSettings::shared().setEnableHaptics(false);
    ASSERT_NE(open(), nullptr);
    auto *row = qobject_cast<ProfileSwitchTableViewCell *>(table()->cellForItem({0, 6}));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->switchView()->isOn());

    QTest::mouseClick(row->switchView(), Qt::LeftButton, {}, row->switchView()->rect().center());
    // Turning it on stores the flag and plays one heavy impact.
    EXPECT_TRUE(AppSettings::shared().enableHaptics());
    EXPECT_EQ(haptics->played, QStringList{u"impact:heavy"_s});

    QTest::mouseClick(row->switchView(), Qt::LeftButton, {}, row->switchView()->rect().center());
    EXPECT_FALSE(AppSettings::shared().enableHaptics());
    // Turning it off stores the flag and plays nothing more.
    EXPECT_EQ(haptics->played, QStringList{u"impact:heavy"_s});
    // The switch logs no event; only the opening event from open() is recorded.
    EXPECT_EQ(analytics->events(), QList<Event>{Event::settingsPageOpened});
}

TEST_F(SettingsScreen, HapticsRowFilledAgainShowsTheStoredFlag)
{
    const IndexPath hapticsRow{0, 6};
    const struct
    {
        const char *what;
        std::function<void(TableView &)> refill;
    } refills[] = {
        {"scrolled away and back",
         [&](TableView &table) {
             // Scrolling to the last app puts the switch row out of sight, so its cell is given up
             // and refilled on the way back.
             const IndexPath lastApp{1, int(AppLinks::otherApps().size()) - 1};
             table.scrollToItem(lastApp, ScrollPosition::top, false);
             EXPECT_EQ(table.cellForItem(hapticsRow), nullptr) << "the row went out of sight";
             table.scrollToItem({0, 0}, ScrollPosition::top, false);
         }},
        {"reloaded", [](TableView &table) { table.reloadData(); }},
    };
    for (const auto &refill : refills) {
        // Both starting values, so a cell showing the model's initial state instead of the stored
        // flag fails in at least one case.
        for (const bool storedAtOpening : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << refill.what << ", stored " << storedAtOpening << " at opening");
            AppSettings::shared().setEnableHaptics(storedAtOpening);
            ASSERT_NE(open(), nullptr);
            auto *row = qobject_cast<ProfileSwitchTableViewCell *>(table()->cellForItem(hapticsRow));
            ASSERT_NE(row, nullptr);
            QTest::mouseClick(row->switchView(), Qt::LeftButton, {}, row->switchView()->rect().center());
            // One flip inverts the stored flag, so it now differs from the state the row was built
            // with.
            ASSERT_EQ(AppSettings::shared().enableHaptics(), !storedAtOpening);

            refill.refill(*table());
            row = qobject_cast<ProfileSwitchTableViewCell *>(table()->cellForItem(hapticsRow));
            ASSERT_NE(row, nullptr);
            // The refilled cell shows the flag as stored now, not as it was at opening.
            EXPECT_EQ(row->switchView()->isOn(), !storedAtOpening);
            root->dismiss(false);
        }
    }
}

// Each switch row shows the value it reads for itself, not the haptics flag: a second
// switch would show its own.
TEST(SettingsSwitchRow, ShowsTheValueItReadsForItself)
{
    bool other = true;
    // This row reads its own value. Built as off, it shows whatever the reader returns.
    const ProfileSwitchTableViewCellModel otherRow{[] {}, u"Other"_s, false, {}, [&other] { return other; }};
    // No reader, so it keeps the state it was built with.
    const ProfileSwitchTableViewCellModel builtRow{[] {}, u"Built"_s, true, {}, {}};
    for (const bool haptics : {false, true}) {
        SCOPED_TRACE(testing::Message() << "haptics " << haptics);
        AppSettings::shared().setEnableHaptics(haptics);
        // Always the opposite of the haptics flag, so reading the wrong source gives the wrong
        // answer in both passes.
        other = !haptics;
        const QList<ProfileViewControllerViewModel::Section> sections =
            ProfileViewControllerViewModel::buildTableViewModel();
        const auto &hapticsRow = std::get<Row::Switch>(sections.at(0).at(6).value);
        // The built haptics row's reader gives the stored flag, whatever state the row was built
        // with.
        EXPECT_EQ(ProfileViewControllerViewModel::shownSwitchModel(hapticsRow.switchModel).isOn, haptics);
        EXPECT_EQ(ProfileViewControllerViewModel::shownSwitchModel(otherRow).isOn, !haptics);
        EXPECT_TRUE(ProfileViewControllerViewModel::shownSwitchModel(builtRow).isOn) << "as it was built";
    }
}

TEST_F(SettingsScreen, TappingRowsActsOnlyForActionAndAppRows)
{
    ASSERT_NE(open(), nullptr);
    // Separators, and the text part of the switch row, take no action when tapped.
    tapRow({0, 1});  // a separator
    tapRow({0, 6});  // the switch row's text
    tapRow({0, 13}); // a separator
    EXPECT_TRUE(CallLog::shared().calls().isEmpty());

    // Item 4 is the rate row and item 2 of section 1 is the third app, logged in tap order.
    tapRow({0, 4});
    tapRow({1, 2});
    const AppLinks::OtherApp app = AppLinks::otherApps().at(2);
    EXPECT_EQ(CallLog::shared().calls(),
              (QStringList{eventCall(Event::writeReviewClicked), u"open(%1)"_s.arg(AppLinks::writeReview()),
                           eventCall(Event::otherAppClicked), u"open(%1)"_s.arg(app.storeAddress)}));
}

TEST_F(SettingsScreen, OpeningFromTheGenerateScreenAndClosingLogsEachOnce)
{
    auto *generate = new GenerateViewController;
    window.setRootViewController(new NavigationController(generate));
    // The same entry the generate screen's settings button uses.
    generate->settingsDidTap();
    auto *navigation = qobject_cast<NavigationController *>(generate->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->modalPresentationStyle(), PresentationStyle::fullScreen);
    auto *screen = qobject_cast<ProfileViewController *>(navigation->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->navigationItem().title(), text("profile.screenTitle"));

    auto *left = navigation->navigationBar()->findChild<QWidget *>(u"navigationBarLeft"_s);
    ASSERT_NE(left, nullptr);
    auto *cancel = left->findChild<Button *>();
    ASSERT_NE(cancel, nullptr);
    // The cancel button lives in the navigation bar's left container. Clicking it dismisses the
    // whole presented navigation controller.
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    EXPECT_EQ(generate->presentedViewController(), nullptr);
    // Opening and closing log exactly one event each, in that order.
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::settingsPageOpened, Event::settingsPageClosed}));
}
