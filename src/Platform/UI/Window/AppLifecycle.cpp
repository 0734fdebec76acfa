/*
 * Maps the application's state changes onto the three lifecycle signals of one shared instance,
 * created on first use.
 */
#include "AppLifecycle.h"

#include <QGuiApplication>

AppLifecycle::AppLifecycle()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        switch (state) {
        case Qt::ApplicationActive:
            emit didBecomeActive();
            break;
        case Qt::ApplicationInactive:
            emit willResignActive();
            break;
        case Qt::ApplicationHidden:
        // Both hidden and suspended count as the background.
        case Qt::ApplicationSuspended:
            emit didEnterBackground();
            break;
        }
    });
}

AppLifecycle &AppLifecycle::shared()
{
    static AppLifecycle lifecycle;
    return lifecycle;
}
