#include "AppDelegate.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/PlatformTexts.h"
#include "DataFolderAlerts.h"
#include "Localization/AppLanguage.h"
#include "Persistence/AppSettings.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/OrphanPictures.h"
#include "Platform/Foundation/AnalyticsClient.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Foundation/SystemSettingsChoices.h"
#include "Platform/Foundation/SystemTranslations.h"
#include "Platform/Services/AppEvents.h"
#include "Platform/Services/CrashReporter.h"
#include "Platform/Services/IconBadge.h"
#include "Platform/Services/TrackingAuthorization.h"
#include "Platform/Services/UserNotificationCenter.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/EditMenu.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Theme/NamedColors.h"
#include "Platform/UI/Window/AppLifecycle.h"
#include "Platform/UI/Window/Window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

AppDelegate::AppDelegate()
{
    connect(&AppLifecycle::shared(), &AppLifecycle::didBecomeActive, this, &AppDelegate::didBecomeActive);
    connect(&AppLifecycle::shared(), &AppLifecycle::didEnterBackground, this,
            &AppDelegate::didEnterBackground);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &AppDelegate::willTerminate);
}

AppDelegate::~AppDelegate()
{
    willTerminate();
}

bool AppDelegate::didFinishLaunching(const QVariantMap &launchOptions)
{
    // Read together, within the launch's one bound for busy files: a value that could not be
    // read is never taken for its default.
    const SystemSettingsChoices::Values choices = SystemSettingsChoices::read();
    if (choices.busy || !Defaults::standard().filesBusyAtStart().isEmpty()) {
        didFindDataFolderBusy(AppConfiguration::dataDirectory(), DataFolderAlerts::Busy::storedValues);
        return false;
    }
    m_launched = true;
    // A language chosen for the app on the phone's settings page is the app's locale too.
    if (choices.preferredLanguage) {
        QLocale::setDefault(QLocale(*choices.preferredLanguage));
    }
    installInterface();
    // Buttons live below the app's settings; they ask the switch through this hook.
    Button::setHapticsSwitch([] { return AppSettings::shared().enableHaptics(); });
    CrashReporter &crashes = CrashReporter::shared();
    crashes.setLogLevel(CrashReporter::LogLevel::error);
    crashes.configure();
    AnalyticsManager::shared().configure();
    GlobalVarManager::recordLaunch();
    m_storageAtLaunch = QtConcurrent::run(blockingPool(), [] {
        GlobalVarManager::preloadArtworkSets();
        OrphanPictures::sweep();
    });
    AppEvents::shared().didFinishLaunching(launchOptions);
    UserNotificationCenter::current().setDelegate(&m_notificationDelegate);
    makeWindow();
    m_router = std::make_unique<AppRouter>(m_window.get());
    m_router->start();
    // The window never waits for a busy file.
    BusyFiles::windowShown();
    return true;
}

void AppDelegate::didFindAppAlreadyOpen(const QString &machine)
{
    sayInsteadOfLaunching([&machine](std::function<void()> quit) {
        return DataFolderAlerts::alreadyOpen(machine, std::move(quit));
    });
}

void AppDelegate::didFindDataFolderUnusable(const QString &folder, const QString &problem)
{
    sayInsteadOfLaunching([&](std::function<void()> quit) {
        return DataFolderAlerts::unusable(folder, problem, std::move(quit));
    });
}

void AppDelegate::didFindDataFolderBusy(const QString &folder, DataFolderAlerts::Busy what)
{
    sayInsteadOfLaunching([&folder, what](std::function<void()> quit) {
        return DataFolderAlerts::busy(folder, what, std::move(quit));
    });
}

void AppDelegate::sayInsteadOfLaunching(
    const std::function<AlertController *(std::function<void()> quit)> &alert)
{
    // The language chosen on the phone's settings page is kept in the data folder.
    PreferredLanguages::setOverride(QLocale::system().uiLanguages());
    installInterface();
    makeWindow();
    auto *root = new ViewController;
    m_window->setRootViewController(root);
    m_window->show();
    BusyFiles::windowShown();
    root->present(alert([] { QCoreApplication::quit(); }), false);
}

void AppDelegate::installInterface()
{
    Fonts::load();
    SystemTranslations::install(AppLanguage::interfaceLanguage().code());
    AppColors::registerNamedColors();
    // Text inputs have the phone's edit menu in place of Qt's own, in the words installed next.
    EditMenu::installAsOpener();
    PlatformTexts::install();
    // The direction follows the interface language at launch; a change shows at the next launch.
    QGuiApplication::setLayoutDirection(AppLanguage::interfaceLanguage().layoutDirection());
}

void AppDelegate::makeWindow()
{
    // The app always shows its dark look.
    NamedColors::setAppearance(NamedColors::Appearance::dark);
    m_window = std::make_unique<Window>(DeviceProfile::fromEnvironment(QCoreApplication::arguments()));
    m_window->setBackgroundColor(AppColors::primaryBackground());
}

void AppDelegate::bringWindowForward()
{
    if (!m_window) {
        return;
    }
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void AppDelegate::didLoseDataFolderLock(const QString &folder)
{
    if (!m_window) {
        return;
    }
    m_window->frontViewController()->present(DataFolderAlerts::lockLost(folder, {}), true);
}

void AppDelegate::willTerminate()
{
    if (!m_launched) {
        return;
    }
    // Whatever is busy, the app ends within moments and lets go of its data folder.
    BusyFiles::quitting();
    m_storageAtLaunch.waitForFinished();
    // Stores still under way run on the worker pools; what they write goes through the
    // defaults' writer, and their events through the analytics client.
    waitForWorkers();
    Defaults::standard().synchronize();
    AnalyticsClient::shared()->flush();
}

void AppDelegate::didBecomeActive()
{
    // The answer comes on another thread; the app-events SDK takes it there.
    TrackingAuthorization::shared().requestAuthorization([](TrackingAuthorization::Status status) {
        const bool allowed = status == TrackingAuthorization::Status::authorized;
        AppEvents &events = AppEvents::shared();
        events.setAutoLogAppEventsEnabled(allowed);
        events.setAdvertiserTrackingEnabled(allowed);
        events.setAdvertiserIDCollectionEnabled(allowed);
    });
}

void AppDelegate::didEnterBackground()
{
    IconBadge::shared().setNumber(0);
}

bool AppDelegate::open(const QUrl &url, const QVariantMap &options)
{
    const QVariant source = options.value(QStringLiteral("sourceApplication"));
    const QVariant annotation = options.value(QStringLiteral("annotation"));
    const auto textOf = [](const QVariant &value) {
        return value.typeId() == QMetaType::QString ? std::optional<QString>(value.toString()) : std::nullopt;
    };
    return AppEvents::shared().open(url, textOf(source), textOf(annotation));
}
