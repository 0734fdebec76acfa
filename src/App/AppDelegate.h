#pragma once

#include "AppNotificationDelegate.h"
#include "AppRouter.h"
#include "DataFolderAlerts.h"

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>

class AlertController;
class Window;

// The application delegate: the launch sequence, and the app's answers to becoming
// active, going to the background and being asked to open an address.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    // Reads every small value the app keeps, and what the phone's settings page keeps for it,
    // before anything acts on one; when another program is using any of their files all the
    // while the launch may wait, says so instead (didFindDataFolderBusy), writes nothing and
    // returns false. The artwork sets follow on a worker.
    bool didFinishLaunching(const QVariantMap &launchOptions = {});
    // In place of the launch, when another running app holds the data folder and did not
    // come forward: the window says Vesk is already open (on `machine`, when that is another
    // one) and closing the message quits. Nothing in the data folder is read or written, so
    // it shows the system's language.
    void didFindAppAlreadyOpen(const QString &machine = {});
    // In place of the launch, when the data folder cannot be locked: the window names the
    // folder and the system's reason, and closing the message quits. Nothing is stored.
    void didFindDataFolderUnusable(const QString &folder, const QString &problem);
    // The same when another program is using the data folder's lock file, or files of the
    // values the launch reads: the reason says so, and to try again in a moment, in the app's
    // own words.
    void didFindDataFolderBusy(const QString &folder, DataFolderAlerts::Busy what);
    // Another start asked for this app: its window comes to the front.
    void bringWindowForward();
    // The running app's lock on its data folder was removed by hand and could not be taken
    // again: its window says so over whatever it shows, naming the folder.
    void didLoseDataFolderLock(const QString &folder);
    void didBecomeActive();
    void didEnterBackground();
    bool open(const QUrl &url, const QVariantMap &options = {});
    // At quit: the storage work on workers (the launch's and every store) ends, then every
    // pending write of the defaults and of analytics reaches the disk.
    void willTerminate();

    AppRouter *router() const { return m_router.get(); }
    Window *window() const { return m_window.get(); }

private:
    // The fonts, texts and look every window of the app shows.
    static void installInterface();
    void makeWindow();
    // The window with only the alert that `alert` makes, in the system's language; closing
    // it quits. The alert is made once the interface is installed, in whose fonts it may be
    // measured.
    void sayInsteadOfLaunching(const std::function<AlertController *(std::function<void()> quit)> &alert);

    bool m_launched = false;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<AppRouter> m_router;
    AppNotificationDelegate m_notificationDelegate;
    // Reads the artwork sets and sweeps orphan pictures, on a worker.
    QFuture<void> m_storageAtLaunch;
};
