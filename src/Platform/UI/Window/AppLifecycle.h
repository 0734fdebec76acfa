#pragma once

#include <QObject>

// The app's activity as the phone reports it: becoming active, about to resign, in the
// background. On the desktop it follows the window's activation; tests fire it directly.
class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    static AppLifecycle &shared();

    // For tests, and for the desktop's application-state changes.
    void fireDidBecomeActive() { emit didBecomeActive(); }
    void fireWillResignActive() { emit willResignActive(); }
    void fireDidEnterBackground() { emit didEnterBackground(); }

signals:
    void didBecomeActive();
    void willResignActive();
    void didEnterBackground();

private:
    AppLifecycle();
};
