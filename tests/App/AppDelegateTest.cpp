#include "App/AppDelegate.h"

#include "Analytics/RemoteAnalyticsService.h"
#include "App/HomeTabBarController.h"
#include "Common/Extension/PlatformTexts.h"
#include "FileLease.h"
#include "FolderContents.h"
#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Persistence/DailyRequestLimit.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileAnalyticsClient.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Foundation/SystemSettingsChoices.h"
#include "Platform/Foundation/SystemTranslations.h"
#include "Platform/Services/FileCrashReporter.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/EditMenu.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/Onboarding/StartPage/StartPageViewController.h"
#include "Scenes/Onboarding/Tutorial/TutorialViewController.h"
#include "fakes/CallLog.h"
#include "fakes/FakeAppEvents.h"
#include "fakes/FakeCrashReporter.h"
#include "fakes/FakeIconBadge.h"
#include "fakes/FakeTrackingAuthorization.h"
#include "fakes/FakeUserNotificationCenter.h"
#include "fakes/RecordingAnalyticsService.h"
#include "fakes/RecordingHaptics.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QThreadPool>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Notes how many launches were counted when the SDK hears of this one.
class LaunchCountingAppEvents : public FakeAppEvents
{
public:
    void didFinishLaunching(const QVariantMap &options) override
    {
        sessionsAtLaunch = GlobalVarManager::sessionCount.wrappedValue();
        FakeAppEvents::didFinishLaunching(options);
    }

    qint64 sessionsAtLaunch = -1;
};

// The file that holds a value of the app's defaults.
QString valueFile(const QString &key)
{
    return FileDefaults::fileOf(FileDefaults::standardFolder(), key);
}

// The launch with every outside service replaced by a recording fake.
class Launch : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        CallLog::shared().clear();
        CrashReporter::setShared(std::make_unique<FakeCrashReporter>());
        auto events = std::make_unique<LaunchCountingAppEvents>();
        appEvents = events.get();
        AppEvents::setShared(std::move(events));
        UserNotificationCenter::setCurrent(std::make_unique<FakeUserNotificationCenter>());
        auto tracking = std::make_unique<FakeTrackingAuthorization>();
        trackingAuthorization = tracking.get();
        TrackingAuthorization::setShared(std::move(tracking));
        IconBadge::setShared(std::make_unique<FakeIconBadge>());
    }
    void TearDown() override
    {
        workerPool()->waitForDone();
        Animator::shared().setInstant(false);
        CrashReporter::setShared(nullptr);
        AppEvents::setShared(nullptr);
        UserNotificationCenter::setCurrent(nullptr);
        TrackingAuthorization::setShared(nullptr);
        IconBadge::setShared(nullptr);
        Button::setHapticsSwitch({});
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    LaunchCountingAppEvents *appEvents = nullptr;
    FakeTrackingAuthorization *trackingAuthorization = nullptr;
};

} // namespace

TEST_F(Launch, ConfiguresTheOutsideServicesInOrder)
{
    AppDelegate delegate;
    ASSERT_TRUE(delegate.didFinishLaunching());

    QStringList calls = CallLog::shared().calls();
    EXPECT_EQ(calls, (QStringList{
                         QStringLiteral("crash.setLogLevel(3)"),
                         QStringLiteral("crash.configure"),
                         QStringLiteral("analytics.trackSessionEvents on"),
                         QStringLiteral("analytics.initialize ") + RemoteAnalyticsService::apiKey,
                         QStringLiteral(R"(analytics.identify {"DID":"Undefined"})"),
                         QStringLiteral("appEvents.didFinishLaunching"),
                         QStringLiteral("notifications.setDelegate"),
                     }));
    EXPECT_EQ(appEvents->sessionsAtLaunch, 1) << "the launch is counted before the SDK hears of it";
    EXPECT_EQ(GlobalVarManager::sessionCount.wrappedValue(), 1);
    EXPECT_TRUE(GlobalVarManager::deviceID.wrappedValue().has_value());
    ASSERT_NE(delegate.window(), nullptr);
    EXPECT_TRUE(delegate.window()->isVisible());
    EXPECT_EQ(delegate.router()->window(), delegate.window());
}

// Files that another program holds a lease on are busy, and will soon be free. Busy together
// for a moment at launch (the settings page's file, the crash log and values the first page
// and the daily limit decide on), they are waited for together and read before the first
// page: a returning user at the daily limit sees the tabs and stays at the limit, and a switch
// turned off stays off. The crash log is opened once it is free.
TEST_F(Launch, FilesBusyForAMomentAtLaunchAreReadBeforeTheFirstPage)
{
    const QDateTime windowStart = QDateTime::currentDateTime().addSecs(-3600);
    ASSERT_TRUE(
        GlobalVarManager::dailyRequestCount.setWrappedValue(DailyRequestLimit::dailyRequestLimit).result());
    ASSERT_TRUE(GlobalVarManager::lastRequestDate.setWrappedValue(windowStart).result());
    AppSettings::shared().setHasCompletedOnboarding(true);
    AppSettings::shared().setEnableHaptics(false);
    SystemSettingsChoices::Values choices;
    choices.cameraAllowed = false;
    ASSERT_TRUE(SystemSettingsChoices::write(choices));
    QFile crashLog(FileCrashReporter::logPath());
    ASSERT_TRUE(crashLog.open(QIODevice::WriteOnly));
    crashLog.close();
    Defaults::standard().synchronize();
    Defaults::setStandard(nullptr);

    std::vector<std::unique_ptr<FileLease>> leases;
    for (const QString &file : {SystemSettingsChoices::filePath(), FileCrashReporter::logPath(),
                                valueFile(u"lastRequestDate"_s), valueFile(u"dailyRequestCount"_s),
                                valueFile(u"hasCompletedOnboarding"_s), valueFile(u"enableHaptics"_s)}) {
        leases.push_back(std::make_unique<FileLease>(file, std::chrono::milliseconds(20)));
        ASSERT_EQ(leases.back()->error(), 0)
            << file.toStdString() << ": " << std::strerror(leases.back()->error());
    }
    CrashReporter::setShared(std::make_unique<FileCrashReporter>());
    AppDelegate delegate;
    ASSERT_TRUE(delegate.didFinishLaunching());
    for (const auto &lease : leases) {
        EXPECT_TRUE(lease->wasBroken());
    }
    EXPECT_NE(qobject_cast<HomeTabBarController *>(delegate.window()->rootViewController()), nullptr);
    EXPECT_TRUE(DailyRequestLimit::isDailyLimitReached());
    EXPECT_FALSE(AppSettings::shared().enableHaptics());
    EXPECT_FALSE(SystemSettingsChoices::read().cameraAllowed);
    leases.clear();
    qWarning("a warning once the crash log is free");
    ASSERT_TRUE(crashLog.open(QIODevice::ReadOnly));
    EXPECT_TRUE(crashLog.readAll().contains("a warning once the crash log is free"));
    Defaults::standard().synchronize();
    Defaults::setStandard(nullptr);
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), DailyRequestLimit::dailyRequestLimit);
    EXPECT_EQ(GlobalVarManager::lastRequestDate.wrappedValue(), windowStart);
    EXPECT_FALSE(AppSettings::shared().enableHaptics());
    AppSettings::shared().setHasCompletedOnboarding(false);
    AppSettings::shared().setEnableHaptics(true);
}

// A file the launch reads that stays busy all the while the launch may wait is never taken
// for its default (the first-launch pages, a new device identifier, the camera allowed):
// the window says that another program is using the app's files and to try again in a
// moment, nothing is set up, and nothing in the data folder is written.
TEST_F(Launch, AFileBusyPastTheLaunchsWaitIsSaidAndNothingIsWritten)
{
    ASSERT_TRUE(GlobalVarManager::sessionCount.setWrappedValue(5).result());
    ASSERT_TRUE(
        GlobalVarManager::deviceID.setWrappedValue(u"4F7C5D2A-1B3E-4C6F-8A9D-0E1F2A3B4C5D"_s).result());
    AppSettings::shared().setHasCompletedOnboarding(true);
    SystemSettingsChoices::Values choices;
    choices.cameraAllowed = false;
    ASSERT_TRUE(SystemSettingsChoices::write(choices));
    Defaults::standard().synchronize();
    Defaults::setStandard(nullptr);
    // The single defaults file of earlier versions, with a value no key's file holds yet.
    QByteArray former;
    QDataStream out(&former, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << QMap<QString, QVariant>{{u"promptPresets"_s, QByteArray("[]")}};
    const QString formerFile = FileDefaults::formerStandardFile();
    const QString folder = AppConfiguration::dataDirectory();

    for (const QString &busy : {valueFile(u"hasCompletedOnboarding"_s), valueFile(u"deviceID"_s), formerFile,
                                SystemSettingsChoices::filePath()}) {
        SCOPED_TRACE(busy.toStdString());
        QFile formerWritten(formerFile);
        ASSERT_TRUE(formerWritten.open(QIODevice::WriteOnly) && formerWritten.write(former) == former.size());
        formerWritten.close();
        const QMap<QString, QByteArray> before = folderContents(folder);
        BusyFiles::startLaunch({.launch = std::chrono::milliseconds(100)});
        {
            FileLease lease(busy, std::chrono::hours(1));
            ASSERT_EQ(lease.error(), 0) << std::strerror(lease.error());
            AppDelegate delegate;
            EXPECT_FALSE(delegate.didFinishLaunching());
            auto *alert = qobject_cast<AlertController *>(
                delegate.window()->rootViewController()->presentedViewController());
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(QString(alert->message()).remove(QChar(0x2060)),
                      u"Vesk can't use its data folder “\u2066"_s + folder +
                          u"\u2069”: another program is using its files; try again in a moment. Nothing can "
                          u"be saved until this is fixed."_s);
            EXPECT_EQ(CallLog::shared().calls(), QStringList());
            Defaults::setStandard(nullptr);
        }
        EXPECT_EQ(folderContents(folder), before);
        PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
    }
    AppSettings::shared().setHasCompletedOnboarding(false);
}

// A busy analytics file does not hold the quit: the events still queued wait for it once,
// for a moment, and the app is gone long before the lease ends.
TEST_F(Launch, TheQuitEndsWithinMomentsWhileTheAnalyticsFileIsBusy)
{
    BusyFiles::startLaunch({.quit = std::chrono::milliseconds(100)});
    const QString events = FileAnalyticsClient::standardFilePath();
    const auto client = std::make_shared<FileAnalyticsClient>(events);
    AnalyticsClient::setShared(client);
    std::unique_ptr<FileLease> lease;
    {
        AppDelegate delegate;
        delegate.didFinishLaunching();
        // A lease is set only on a file nobody has open: the launch's work is done first.
        waitForWorkers();
        client->flush();
        ASSERT_TRUE(QFile::exists(events));
        lease = std::make_unique<FileLease>(events, std::chrono::seconds(30));
        ASSERT_EQ(lease->error(), 0) << std::strerror(lease->error());
        for (int event = 0; event < 5; ++event) {
            client->logEvent(u"an event while the file is busy"_s, std::nullopt);
        }
    }
    EXPECT_TRUE(lease->wasBroken());
    EXPECT_FALSE(lease->isLetGo()) << "the quit waited for the analytics file until it was free";
}

TEST_F(Launch, RoutesByTheOnboardingFlag)
{
    {
        AppDelegate firstLaunch;
        firstLaunch.didFinishLaunching();
        auto *stack = qobject_cast<NavigationController *>(firstLaunch.window()->rootViewController());
        ASSERT_NE(stack, nullptr);
        EXPECT_TRUE(stack->isNavigationBarHidden());
        EXPECT_EQ(stack->viewControllers().size(), 1);
        EXPECT_NE(qobject_cast<StartPageViewController *>(stack->topViewController()), nullptr);
    }
    AppSettings::shared().setHasCompletedOnboarding(true);
    AppDelegate laterLaunch;
    laterLaunch.didFinishLaunching();
    EXPECT_NE(qobject_cast<HomeTabBarController *>(laterLaunch.window()->rootViewController()), nullptr);
    AppSettings::shared().setHasCompletedOnboarding(false);
}

// A fresh install from the start page to the tabs, every animation ending as it starts.
TEST_F(Launch, FirstLaunchRunsStartTutorialAndLoadingThenShowsTheTabs)
{
    const auto analytics = RecordingAnalyticsService::install();
    AppDelegate firstLaunch;
    firstLaunch.didFinishLaunching();
    auto *stack = qobject_cast<NavigationController *>(firstLaunch.window()->rootViewController());
    ASSERT_NE(stack, nullptr);
    auto *start = qobject_cast<StartPageViewController *>(stack->topViewController());
    ASSERT_NE(start, nullptr);

    start->continueTapped();
    auto *tutorial = qobject_cast<TutorialViewController *>(stack->topViewController());
    ASSERT_NE(tutorial, nullptr);
    for (int page = 0; page < 3; ++page) {
        tutorial->continueTapped();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto *home = qobject_cast<NavigationController *>(firstLaunch.window()->rootViewController());
    ASSERT_NE(home, nullptr);
    EXPECT_NE(qobject_cast<HomeTabBarController *>(home->topViewController()), nullptr);
    EXPECT_TRUE(AppSettings::shared().hasCompletedOnboarding());
    const QList<Event> firstLaunchEvents{Event::getStartedPageOpened,  Event::tutorialStepOneOpened,
                                         Event::tutorialStepTwoOpened, Event::tutorialStepThreeOpened,
                                         Event::tutorialPageClosed,    Event::onboardingLoadingOpened};
    QList<Event> logged = analytics->events();
    logged.removeIf([&](Event event) { return !firstLaunchEvents.contains(event); });
    EXPECT_EQ(logged, firstLaunchEvents);
    AppSettings::shared().setHasCompletedOnboarding(false);
}

TEST_F(Launch, ButtonsFollowTheHapticsSettingOnceLaunched)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));
    AppDelegate delegate;
    delegate.didFinishLaunching();
    Button button;
    button.setHapticMode(HapticMode::heavy);
    button.setAction([] {});

    for (const bool hapticsOn : {false, true}) {
        AppSettings::shared().setEnableHaptics(hapticsOn);
        haptics->played.clear();
        button.click();
        EXPECT_EQ(haptics->played.isEmpty(), !hapticsOn) << "haptics on: " << hapticsOn;
    }
}

// The launched app has its edit menu over text inputs, in its own words.
TEST_F(Launch, TextInputsHaveTheAppsEditMenuOnceLaunched)
{
    EditMenuRole::setOpener({});
    AppDelegate delegate;
    delegate.didFinishLaunching();
    QWidget window;
    auto *field = new TextField(&window);
    field->setGeometry(20, 20, 200, 40);
    field->setText(QStringLiteral("Dusk"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EditMenuRole::open(field, field->mapToGlobal(QPoint(10, 10)));
    const EditMenu *menu = EditMenu::shownIn(field);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->edits().contains(EditMenu::Edit::selectAll));
}

// The window lays out right to left when the app speaks Arabic: when Arabic is the first of
// the preferred languages that the app has, whatever the system's locale.
TEST_F(Launch, MirrorsTheLayoutWhenTheAppSpeaksArabic)
{
    const struct
    {
        QStringList preferred;
        QLocale locale;
        Qt::LayoutDirection direction;
    } cases[] = {
        {{u"ar-SA"_s}, QLocale(QLocale::Arabic, QLocale::SaudiArabia), Qt::RightToLeft},
        {{u"ar-EG"_s}, QLocale(QLocale::English, QLocale::UnitedStates), Qt::RightToLeft},
        {{u"ja-JP"_s, u"ar-SA"_s}, QLocale(QLocale::Japanese, QLocale::Japan), Qt::RightToLeft},
        {{u"en-US"_s, u"ar-SA"_s}, QLocale(QLocale::Arabic, QLocale::SaudiArabia), Qt::LeftToRight},
        {{u"he-IL"_s}, QLocale(QLocale::Hebrew, QLocale::Israel), Qt::LeftToRight},
        {{u"ja-JP"_s}, QLocale::c(), Qt::LeftToRight},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preferred.join(u',').toStdString());
        PreferredLanguages::setOverride(c.preferred);
        QLocale::setDefault(c.locale);
        AppDelegate delegate;
        delegate.didFinishLaunching();
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
        EXPECT_EQ(delegate.window()->layoutDirection(), c.direction);
    }
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
    SystemTranslations::install(u"en-US"_s);
    PlatformTexts::install();
}

// The language chosen for the app on the phone's settings page is what the next start
// speaks and how it lays out, whatever the system's language.
TEST_F(Launch, SpeaksTheLanguageChosenOnTheSettingsPage)
{
    SystemSettingsChoices::Values chosen;
    chosen.preferredLanguage = QStringLiteral("ar-AR");
    ASSERT_TRUE(SystemSettingsChoices::write(chosen));
    PreferredLanguages::setOverride(std::nullopt);
    PreferredLanguages::reload();

    AppDelegate delegate;
    delegate.didFinishLaunching();
    EXPECT_EQ(AppLanguage::current(), AppLanguage::arabic);
    EXPECT_EQ(localizedString(QStringLiteral("Done")), QStringLiteral("تم"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
    SystemTranslations::install(QStringLiteral("en-US"));
}

TEST_F(Launch, QtsOwnDialogsSpeakTheInterfaceLanguage)
{
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    // Also when Arabic is only the first preferred language that the app speaks.
    for (const QStringList &preferred : {QStringList{QStringLiteral("ar-AR")},
                                         QStringList{QStringLiteral("ja-JP"), QStringLiteral("ar-SA")}}) {
        PreferredLanguages::setOverride(preferred);
        AppDelegate arabic;
        arabic.didFinishLaunching();
        const QString text = lookIn();
        EXPECT_TRUE(
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; }))
            << preferred.join(u',').toStdString() << " " << text.toStdString();
    }

    PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
    AppDelegate english;
    english.didFinishLaunching();
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
}

TEST_F(Launch, PassesTheTrackingAnswerToTheAppEventsSdk)
{
    using Status = TrackingAuthorization::Status;
    const struct
    {
        Status answer;
        const char *flags;
    } cases[] = {
        {Status::authorized, "on"},
        {Status::denied, "off"},
        {Status::restricted, "off"},
        {Status::notDetermined, "off"},
    };
    AppDelegate delegate;
    for (const auto &c : cases) {
        CallLog::shared().clear();
        trackingAuthorization->answer = c.answer;
        delegate.didBecomeActive();
        workerPool()->waitForDone();
        const QString value = QLatin1String(c.flags);
        EXPECT_EQ(CallLog::shared().calls(),
                  (QStringList{QStringLiteral("tracking.request"),
                               QStringLiteral("appEvents.autoLogAppEvents=") + value,
                               QStringLiteral("appEvents.advertiserTracking=") + value,
                               QStringLiteral("appEvents.advertiserIDCollection=") + value}))
            << int(c.answer);
    }
}

TEST_F(Launch, ClearsTheBadgeInTheBackgroundAndHandsOpenedAddressesToTheSdk)
{
    AppDelegate delegate;
    delegate.didEnterBackground();
    delegate.didEnterBackground();
    EXPECT_EQ(CallLog::shared().calls(), (QStringList{QStringLiteral("badge=0"), QStringLiteral("badge=0")}));

    appEvents->openAnswer = true;
    EXPECT_TRUE(delegate.open(QUrl(QStringLiteral("vesk://open"))));
    EXPECT_TRUE(CallLog::shared().calls().contains(QStringLiteral("appEvents.open(vesk://open)")));
}

// A start that finds the app open on its data folder, and cannot bring it forward, says
// so in its own window, in the system's language: it reads nothing of the data folder
// (not even the language chosen there) and calls none of the outside services.
TEST_F(Launch, AStartThatFindsTheAppAlreadyOpenSaysSoAndTouchesNothing)
{
    SystemSettingsChoices::Values chosen;
    chosen.preferredLanguage = QStringLiteral("de-DE");
    ASSERT_TRUE(SystemSettingsChoices::write(chosen));
    const QDir folder(AppConfiguration::dataDirectory());
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    AppDelegate delegate;
    delegate.didFindAppAlreadyOpen();
    ASSERT_NE(delegate.window(), nullptr);
    EXPECT_TRUE(delegate.window()->isVisible());
    auto *alert =
        qobject_cast<AlertController *>(delegate.window()->rootViewController()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QStringLiteral("Vesk is already open in another window."));
    EXPECT_EQ(CallLog::shared().calls(), QStringList());
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
}

// A start that cannot launch on its data folder for another reason says which in its own
// window, also in the system's language and touching nothing: the machine whose app holds
// the folder, or the folder it cannot use and the system's reason, each kept left to right
// within the sentence; or, for a lock file another program is using, the app's own words.
TEST_F(Launch, AStartThatCannotUseTheDataFolderSaysWhyAndTouchesNothing)
{
    const struct
    {
        const char *what;
        std::function<void(AppDelegate &)> start;
        QString message;
    } starts[] = {
        {"held from another machine",
         [](AppDelegate &delegate) { delegate.didFindAppAlreadyOpen(u"far-away-laptop"_s); },
         u"Vesk is already open on the computer “\u2066far-away-laptop\u2069”."_s},
        {"a folder that cannot be used",
         [](AppDelegate &delegate) {
             delegate.didFindDataFolderUnusable(u"/media/stick/Vesk"_s, u"No space left on device"_s);
         },
         u"Vesk can't use its data folder “\u2066/media/stick/Vesk\u2069”: \u2066No space left on "
         u"device\u2069. "
         "Nothing can be saved until this is fixed."_s},
        {"a folder whose lock file another program is using",
         [](AppDelegate &delegate) {
             delegate.didFindDataFolderBusy(u"/media/stick/Vesk"_s, DataFolderAlerts::Busy::lockFile);
         },
         u"Vesk can't use its data folder “\u2066/media/stick/Vesk\u2069”: another program is using its "
         u"lock file; try again in a moment. Nothing can be saved until this is fixed."_s},
    };
    const QDir folder(AppConfiguration::dataDirectory());
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto &start : starts) {
        SCOPED_TRACE(start.what);
        AppDelegate delegate;
        start.start(delegate);
        ASSERT_NE(delegate.window(), nullptr);
        EXPECT_TRUE(delegate.window()->isVisible());
        auto *alert = qobject_cast<AlertController *>(
            delegate.window()->rootViewController()->presentedViewController());
        ASSERT_NE(alert, nullptr);
        // Seen as a reader sees it: without the word joiners that hold a name on its line.
        EXPECT_EQ(QString(alert->message()).remove(QChar(0x2060)), start.message);
        EXPECT_EQ(CallLog::shared().calls(), QStringList());
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
    PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
}

// A machine's name has nowhere to break: one longer than a line of the message is cut with
// an ellipsis, so that it stays inside the card with the quotes and the stop around it.
TEST_F(Launch, AMachineNameLongerThanALineIsCutToFitTheMessage)
{
    const QString name(64, u'W');
    AppDelegate delegate;
    delegate.didFindAppAlreadyOpen(name);
    auto *alert =
        qobject_cast<AlertController *>(delegate.window()->rootViewController()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    const auto *label = alert->view()->findChild<QLabel *>(u"alertMessage"_s);
    ASSERT_NE(label, nullptr);
    const QString message = alert->message();
    const qsizetype start = message.indexOf(QChar(0x2066)) + 1;
    const QString shown = message.mid(start, message.indexOf(QChar(0x2069)) - start);
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << message.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(u"“"_s + shown + u"”."_s),
              label->contentsRect().width());
    PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
}

// A running app whose lock on its data folder was removed by hand, and that could not lock
// the folder again, says so over whatever its window shows, naming the folder.
TEST_F(Launch, ALostLockOnTheDataFolderIsToldOverWhatTheWindowShows)
{
    AppDelegate delegate;
    delegate.didFinishLaunching();
    delegate.didLoseDataFolderLock(u"/media/stick/Vesk"_s);
    auto *alert = qobject_cast<AlertController *>(delegate.window()->frontViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(),
              u"Vesk's lock file in its data folder “\u2066/media/stick/Vesk\u2069” was removed, and Vesk "
              u"could not lock the folder again. If Vesk is open in another window too, close this one so "
              u"that nothing is lost."_s);
}

TEST_F(Launch, AnotherStartBringsTheWindowForward)
{
    AppDelegate delegate;
    delegate.didFinishLaunching();
    delegate.window()->showMinimized();
    delegate.bringWindowForward();
    EXPECT_TRUE(delegate.window()->isVisible());
    EXPECT_FALSE(delegate.window()->isMinimized());
}
