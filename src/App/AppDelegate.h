#pragma once

#include "AppNotificationDelegate.h"
#include "AppRouter.h"

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class Window;

// The application delegate: the launch sequence, and the app's answers to becoming
// active, going to the background and being asked to open an address.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    bool didFinishLaunching(const QVariantMap &launchOptions = {});
    void didBecomeActive();
    void didEnterBackground();
    bool open(const QUrl &url, const QVariantMap &options = {});
    // At quit: the launch's storage work and every pending write of the defaults end first.
    void willTerminate();

    AppRouter *router() const { return m_router.get(); }
    Window *window() const { return m_window.get(); }

private:
    std::unique_ptr<Window> m_window;
    std::unique_ptr<AppRouter> m_router;
    AppNotificationDelegate m_notificationDelegate;
    // Reads the artwork sets and sweeps orphan pictures, on a worker.
    QFuture<void> m_storageAtLaunch;
};
