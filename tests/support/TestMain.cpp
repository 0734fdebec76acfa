// The shared main of every test executable: an offscreen QApplication, a pinned
// locale, a scratch home folder, and for each test a fresh data folder, defaults store and keychain, the
// waits for busy files of a new launch, the system clock and haptics back in place, no
// analytics services and a recording analytics client.

#include "Analytics/AnalyticsManager.h"
#include "Localization/StringTables.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/Haptics.h"
#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "fakes/InMemoryKeychain.h"
#include "fakes/RecordingAnalyticsClient.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test its own empty data folder through VESK_DATA_DIR, a defaults store
// in it and an empty in-memory keychain, so no test touches the user's files or
// secrets or sees another test's. Analytics starts unconfigured, as before launch,
// with a recording client in place of the real one; the interface language is
// English whatever the machine's, and the app's own string tables are in use.
class DataFolderPerTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        qputenv("VESK_DATA_DIR", m_folder->path().toUtf8());
        Defaults::setStandard(nullptr);
        BusyFiles::startLaunch();
        KeychainHelper::shared().setKeychain(std::make_unique<InMemoryKeychain>());
        Clock::setShared(nullptr);
        Haptics::setShared(nullptr);
        AnalyticsManager::shared().resetServices();
        AnalyticsClient::setShared(std::make_shared<RecordingAnalyticsClient>());
        PreferredLanguages::setOverride(QStringList{QStringLiteral("en-US")});
        StringTables::setDirectory(StringTables::defaultDirectory);
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        // Events and writes still on their way belong to this test, and so do the
        // notifications they posted.
        waitForWorkers();
        AnalyticsManager::shared().resetServices();
        AnalyticsClient::setShared(nullptr);
        Defaults::setStandard(nullptr);
        QCoreApplication::sendPostedEvents();
        qunsetenv("VESK_DATA_DIR");
        m_folder.reset();
    }

    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace

// LeakSanitizer, in the sanitizer build: glibc keeps a per-thread buffer for dlerror()
// and loses it when the thread ends. The keychain's worker thread looks for the secret
// service's library and fails where none is installed, so that buffer is not ours.
// Qt Multimedia's GStreamer backend, looking for cameras and sound devices, leaves
// GLib's, GStreamer's and PulseAudio's process-wide allocations (some made through
// vasprintf) until the process ends. On X11, Qt's platform talks to the session bus, and
// libdbus keeps what it allocated for that until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:_dlerror_run\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libpulse.so\n"
           "leak:libdbus-1.so\n"
           "leak:__vasprintf_internal\n";
}

int main(int argc, char *argv[])
{
    // Offscreen, unless a run names the platform of a display server ("xcb" under a virtual
    // X display) for what only a real one shows.
    const QByteArray platform = qgetenv("VESK_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "en_US");
    qunsetenv("VESK_BACKEND_URL");
    // A home of its own, so nothing a test runs (a file dialog's saved state, a picture
    // saved to the Pictures folder) reaches the user's files.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DataFolderPerTest);
    return RUN_ALL_TESTS();
}
