#include "CapturedMessages.h"
#include "FileLease.h"
#include "Localization/AppLanguage.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Foundation/SystemSettingsChoices.h"
#include "Platform/Services/DesktopUrlOpener.h"
#include "Platform/Services/LocalSystemSettingsPage.h"
#include "Platform/Services/MultimediaCameraAccess.h"
#include "Platform/Services/SystemSettingsPageViewController.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controls/Switch.h"
#include "PresentingWindow.h"
#include "PrintTo.h"
#include "fakes/CallLog.h"
#include "fakes/FakeAppRelauncher.h"
#include "fakes/FakeSystemSettingsPage.h"
#include "fakes/FakeUrlOpener.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

SystemSettingsPage::Texts pageTexts()
{
    return {
        .title = u"Vesk"_s,
        .accessHeader = u"ALLOW VESK TO ACCESS"_s,
        .camera = u"Camera"_s,
        .languageHeader = u"PREFERRED LANGUAGE"_s,
        .languages = {{QString(), u"Device Language"_s},
                      {u"en-US"_s, u"English"_s},
                      {u"de-DE"_s, u"Deutsch"_s},
                      {u"ar-AR"_s, u"العربية"_s}},
        .restartNote = u"Vesk restarts in the language you choose."_s,
        .nextStartNote = u"The language you choose applies the next time Vesk starts."_s,
        .restartFailed = u"Vesk could not restart."_s,
        .done = u"Done"_s,
        .failureTitle = u"Warning"_s,
        .failureMessage = u"Something went wrong."_s,
        .ok = u"OK"_s,
    };
}

// The page presented over the window's root, as the platform opens it.
class SystemSettingsPageTest : public PresentingWindow
{
protected:
    void SetUp() override { CallLog::shared().clear(); }
    void TearDown() override
    {
        PreferredLanguages::setOverride(QStringList{u"en-US"_s});
        SystemSettingsPage::setShared(nullptr);
        SystemSettingsPage::setTexts({});
        UrlOpener::setTexts({});
    }

    SystemSettingsPageViewController *openPage()
    {
        page = new SystemSettingsPageViewController(pageTexts(), relauncher);
        root->present(page, false);
        return page;
    }
    QWidget *row(const QString &tag) const
    {
        return page->view()->findChild<QWidget *>(u"languageRow:"_s + (tag.isEmpty() ? u"system"_s : tag));
    }
    void tap(QWidget *widget) const
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // As the app's next start reads the phone's settings.
    static QString interfaceLanguageAtNextStart()
    {
        PreferredLanguages::setOverride(std::nullopt);
        PreferredLanguages::reload();
        return AppLanguage::current().code();
    }

    FakeAppRelauncher relauncher;
    SystemSettingsPageViewController *page = nullptr;
};

} // namespace

// The page shows what the platform keeps: the camera switch and the chosen language,
// and whether the app will start again in a new one.
TEST_F(SystemSettingsPageTest, ShowsTheKeptChoicesAndWhatAChoiceOfLanguageDoes)
{
    SystemSettingsChoices::Values kept;
    kept.preferredLanguage = u"de-DE"_s;
    kept.cameraAllowed = false;
    ASSERT_TRUE(SystemSettingsChoices::write(kept));
    for (const bool relaunchable : {true, false}) {
        SCOPED_TRACE(relaunchable ? "can start again" : "cannot start again");
        relauncher.relaunchable = relaunchable;
        openPage();
        EXPECT_FALSE(page->view()->findChild<Switch *>(u"cameraAccessSwitch"_s)->isOn());
        EXPECT_EQ(page->values(), kept);
        auto *note = page->view()->findChild<QLabel *>(u"systemSettingsNote"_s);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), relaunchable ? pageTexts().restartNote : pageTexts().nextStartNote);
        for (const SystemSettingsPage::Language &language : pageTexts().languages) {
            EXPECT_NE(row(language.tag), nullptr) << language.name.toStdString();
        }
        root->dismiss(false);
    }
}

// A language chosen is kept by the platform, outside the app's own stored values; the
// app starts again in it where it can, and its next start reads it as the phone's first
// preferred language. "Device language" goes back to the system's.
TEST_F(SystemSettingsPageTest, AChosenLanguageIsWhatTheNextStartReads)
{
    const struct
    {
        const char *name;
        QString tag;
        bool relaunchable;
        QString nextStart;
    } cases[] = {
        {"German, starting again", u"de-DE"_s, true, u"de-DE"_s},
        {"Arabic, at the next start", u"ar-AR"_s, false, u"ar-AR"_s},
        {"the device's language", QString(), true, u"en-US"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        relauncher.relaunchable = c.relaunchable;
        relauncher.relaunches = 0;
        openPage();
        tap(row(c.tag));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return SystemSettingsChoices::read().preferredLanguage.value_or(QString()) == c.tag; },
            5000));
        settle();
        EXPECT_EQ(relauncher.relaunches, c.relaunchable ? 1 : 0);
        EXPECT_FALSE(QFileInfo(SystemSettingsChoices::filePath()).path().contains(u"Defaults"_s));
        EXPECT_EQ(interfaceLanguageAtNextStart(), c.nextStart);
        PreferredLanguages::setOverride(QStringList{u"en-US"_s});
        root->dismiss(false);
    }
}

// The camera switch is the platform's permission that camera access reads.
TEST_F(SystemSettingsPageTest, CameraSwitchKeepsTheAccessAndChoosingTheSameLanguageDoesNothing)
{
    openPage();
    auto *cameraSwitch = page->view()->findChild<Switch *>(u"cameraAccessSwitch"_s);
    ASSERT_TRUE(cameraSwitch->isOn());
    tap(cameraSwitch);
    ASSERT_TRUE(QTest::qWaitFor([] { return !SystemSettingsChoices::read().cameraAllowed; }, 5000));
    settle();
    EXPECT_EQ(relauncher.relaunches, 0) << "only a new language starts the app again";

    tap(row(QString())); // already followed
    settle();
    EXPECT_EQ(relauncher.relaunches, 0);
    EXPECT_EQ(SystemSettingsChoices::read().preferredLanguage, std::nullopt);
}

// When the platform cannot keep a choice, the page says so and shows what it keeps; the
// log says why.
TEST_F(SystemSettingsPageTest, AChoiceThatCannotBeKeptIsTakenBackWithAMessage)
{
    CapturedMessages log;
    // A file where the platform's folder should be: nothing can be written under it.
    const QString folder = QFileInfo(SystemSettingsChoices::filePath()).path();
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    openPage();
    tap(row(u"de-DE"_s));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return qobject_cast<AlertController *>(topmost()) != nullptr; }, 5000));
    auto *alert = qobject_cast<AlertController *>(topmost());
    EXPECT_EQ(alert->message(), pageTexts().failureMessage);
    EXPECT_EQ(page->values().preferredLanguage, std::nullopt);
    EXPECT_EQ(relauncher.relaunches, 0);
    const QStringList logged = log.messages().filter(u"choices were not kept"_s);
    ASSERT_EQ(logged.size(), 1) << log.messages().join(u" | "_s).toStdString();
    EXPECT_TRUE(logged.first().contains(folder)) << logged.first().toStdString();
}

// A choices file that another process holds a lease on (a Samba or NFS server does) is busy,
// not damaged: it is waited for while the app launches. Once the window shows, the GUI thread
// does not wait for it: a read then gives the choices last read, never the phone's defaults
// (the camera stays refused), and is never written over the file.
TEST_F(SystemSettingsPageTest, ABusyChoicesFileIsReadOnceFreeAndMidRunKeepsTheChoicesLastRead)
{
    SystemSettingsChoices::Values chosen;
    chosen.preferredLanguage = u"de-DE"_s;
    chosen.cameraAllowed = false;
    ASSERT_TRUE(SystemSettingsChoices::write(chosen));
    {
        FileLease lease(SystemSettingsChoices::filePath(), std::chrono::milliseconds(20));
        ASSERT_EQ(lease.error(), 0) << std::strerror(lease.error());
        EXPECT_EQ(SystemSettingsChoices::read(), chosen);
        EXPECT_TRUE(lease.wasBroken());
    }
    {
        // Let go only once the test is done with it.
        FileLease lease(SystemSettingsChoices::filePath(), std::chrono::hours(1));
        ASSERT_EQ(lease.error(), 0) << std::strerror(lease.error());
        BusyFiles::windowShown();
        SystemSettingsChoices::Values busy = SystemSettingsChoices::read();
        EXPECT_TRUE(busy.busy);
        EXPECT_EQ(busy.preferredLanguage, chosen.preferredLanguage);
        EXPECT_EQ(busy.cameraAllowed, chosen.cameraAllowed);
        std::optional<CameraAccess::Status> camera;
        QObject context;
        MultimediaCameraAccess([] {
            return true;
        }).requestAccess(&context, [&camera](CameraAccess::Status status) { camera = status; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.has_value(); }));
        EXPECT_EQ(*camera, CameraAccess::Status::denied);
        busy.cameraAllowed = true;
        EXPECT_FALSE(SystemSettingsChoices::write(busy));
    }
    EXPECT_EQ(SystemSettingsChoices::read(), chosen);
}

// A restart that fails only when it is tried keeps the language for the next start and
// says so, on the page and in a message.
TEST_F(SystemSettingsPageTest, ARestartThatFailsLeavesTheLanguageForTheNextStart)
{
    relauncher.startFails = true;
    openPage();
    tap(row(u"de-DE"_s));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return qobject_cast<AlertController *>(topmost()) != nullptr; }, 5000));
    EXPECT_EQ(qobject_cast<AlertController *>(topmost())->message(), pageTexts().restartFailed);
    EXPECT_EQ(relauncher.relaunches, 1);
    EXPECT_EQ(SystemSettingsChoices::read().preferredLanguage, u"de-DE"_s);
    EXPECT_EQ(page->view()->findChild<QLabel *>(u"systemSettingsNote"_s)->text(), pageTexts().nextStartNote);
}

// Done while a choice is still being written closes the page once it is written: the
// last choice is kept and the app starts again in the new language.
TEST_F(SystemSettingsPageTest, DoneRightAfterAChoiceKeepsItAndStillStartsAgain)
{
    openPage();
    const QPointer<SystemSettingsPageViewController> opened(page);
    tap(page->view()->findChild<Switch *>(u"cameraAccessSwitch"_s));
    tap(row(u"de-DE"_s));
    tap(page->view()->findChild<QWidget *>(u"systemSettingsDoneButton"_s));

    ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened.isNull(); }, 5000));
    const SystemSettingsChoices::Values kept = SystemSettingsChoices::read();
    EXPECT_EQ(kept.preferredLanguage, u"de-DE"_s);
    EXPECT_FALSE(kept.cameraAllowed);
    EXPECT_EQ(relauncher.relaunches, 1);
}

// The platform opens its page where the app asks for its settings address, over
// whatever the window shows; Done goes back to the app.
TEST_F(SystemSettingsPageTest, TheSettingsAddressOpensThePageOverTheWindowAndDoneCloses)
{
    SystemSettingsPage::setTexts(pageTexts());
    auto *shown = new ViewController;
    root->present(shown, false);
    DesktopUrlOpener opener;
    EXPECT_TRUE(opener.openIfPossible(UrlOpener::appSettingsUrl));
    auto *opened = qobject_cast<SystemSettingsPageViewController *>(topmost());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(shown->presentedViewController(), opened);

    tap(opened->view()->findChild<QWidget *>(u"systemSettingsDoneButton"_s));
    settle();
    EXPECT_EQ(topmost(), shown);
}
