/*
 * Tests the desktop service pieces one at a time. It checks a crash reporter that copies Qt
 * messages into a log file, a tracking authorization that answers denied from a worker thread, the
 * desktop URL opener's canOpen rules, and the mail composer's refusal. Through a fake opener, it
 * checks which addresses UrlOpener counts as opened and the alert shown when none can be. It also
 * checks that app-event flags can be set from many threads at once. Only the alert test needs a
 * shown window, which it gets from PresentingWindow.
 */
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/DeniedTrackingAuthorization.h"
#include "Platform/Services/DesktopMailComposer.h"
#include "Platform/Services/DesktopUrlOpener.h"
#include "Platform/Services/FileCrashReporter.h"
#include "Platform/Services/LocalAppEvents.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "PresentingWindow.h"
#include "PrintTo.h"
#include "fakes/FakeUrlOpener.h"

#include <QFile>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FileCrashReporter, KeepsWarningsAndWorseButNotDebugMessages)
{
    FileCrashReporter reporter;
    // With the level set to error, the checks below still expect the warning in the file alongside
    // the critical message.
    reporter.setLogLevel(CrashReporter::LogLevel::error);
    reporter.configure();
    qDebug("a debug line that is not kept");
    qInfo("an info line that is not kept");
    qWarning("the model answered nothing");
    qCritical("the defaults file is unreadable");

    // logPath is static and shared by every reporter, so the next test counts a message unique to
    // it rather than the whole file.
    QFile log(FileCrashReporter::logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("warning") && text.contains("the model answered nothing"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("critical") && text.contains("the defaults file is unreadable"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("not kept")) << text.toStdString();
}

// The message handler is the process's: a reporter configured after another one writes
// each message once, to the log of its own data folder.
TEST(FileCrashReporter, AReporterConfiguredAfterAnotherWritesEachMessageOnce)
{
    FileCrashReporter first;
    first.configure();
    FileCrashReporter second;
    second.configure();
    qWarning("a warning written once");

    QFile log(FileCrashReporter::logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("a warning written once"), 1);
}

TEST(DeniedTrackingAuthorization, AnswersDeniedOffTheGuiThread)
{
    // The answer runs on a worker thread, hence the atomics. status is read only after waitForDone
    // returns.
    std::atomic<bool> answered = false;
    std::atomic<bool> onGuiThread = true;
    TrackingAuthorization::Status status = TrackingAuthorization::Status::authorized;
    DeniedTrackingAuthorization().requestAuthorization([&](TrackingAuthorization::Status answer) {
        status = answer;
        onGuiThread = QThread::currentThread() == qApp->thread();
        answered = true;
    });
    // Waiting on the worker pool guarantees the answer has run before answered is checked.
    workerPool()->waitForDone();
    ASSERT_TRUE(answered);
    EXPECT_EQ(status, TrackingAuthorization::Status::denied);
    EXPECT_FALSE(onGuiThread);
}

// The app's settings address opens the platform's own page for it; whether a desktop
// program takes any other address shows only once it has tried.
TEST(DesktopUrlOpener, CanOpenTheSystemSettingsPageAndAnyAddressWithAScheme)
{
    const DesktopUrlOpener opener;
    EXPECT_TRUE(opener.canOpen(UrlOpener::appSettingsUrl));
    EXPECT_FALSE(opener.canOpen(QUrl(u"no-scheme"_s)));
    EXPECT_FALSE(opener.canOpen(QUrl()));
    EXPECT_TRUE(opener.canOpen(QUrl(QStringLiteral("https://example.org/privacy"))));
    EXPECT_TRUE(opener.canOpen(QUrl(QStringLiteral("mailto:help@example.org"))));
}

TEST(DesktopMailComposer, CannotSendSoCallersTakeAMailLink)
{
    EXPECT_FALSE(DesktopMailComposer().canSendMail());
}

TEST(UrlOpener, OpensOnlyValidAddressesItCanOpen)
{
    FakeUrlOpener opener;
    const struct
    {
        QUrl url;
        bool opened;
    } cases[] = {
        {QUrl(u"https://www.vesk.example/terms"_s), true},
        {QUrl(u"mailto:support@vesk.example"_s), true},
        {QUrl(), false},
        {QUrl(u"https://exa mple.org"_s, QUrl::StrictMode), false},
        {UrlOpener::appSettingsUrl, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(opener.openIfPossible(c.url), c.opened) << c.url.toString().toStdString();
    }
    // Only the two valid web and mail addresses are recorded.
    EXPECT_EQ(opener.opened.size(), 2);
}

// Where nothing can open an address the user hears so, over whatever the window shows.
class UrlOpenerAlert : public PresentingWindow
{
protected:
    // The shared alert texts are cleared so later tests start without them.
    ~UrlOpenerAlert() override { UrlOpener::setTexts({}); }
};

TEST_F(UrlOpenerAlert, AnAddressNothingCanOpenGetsAMessage)
{
    UrlOpener::setTexts({u"No app on this device can open this link."_s, u"OK"_s});
    FakeUrlOpener opener;
    // The alert is checked right after the call, so it must be presented within openIfPossible
    // itself.
    opener.opensNothing = true;
    EXPECT_FALSE(opener.openIfPossible(QUrl(u"https://www.vesk.example/terms"_s)));
    auto *alert = qobject_cast<AlertController *>(topmost());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), u"No app on this device can open this link."_s);
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(alert->actions().first().title, u"OK"_s);
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST(LocalAppEvents, TakesTheTrackingFlagsFromAnyThread)
{
    LocalAppEvents events;
    // Two hundred tasks alternate on and off, setting all three flags concurrently from pool
    // threads.
    for (int round = 0; round < 200; ++round) {
        QThreadPool::globalInstance()->start([&events, round] {
            const bool on = round % 2 == 0;
            events.setAutoLogAppEventsEnabled(on);
            events.setAdvertiserTrackingEnabled(on);
            events.setAdvertiserIDCollectionEnabled(on);
        });
    }
    // After every task is done, a flag set on this thread must read back as set.
    QThreadPool::globalInstance()->waitForDone();
    events.setAutoLogAppEventsEnabled(true);
    EXPECT_TRUE(events.flags().autoLogAppEvents);
}
