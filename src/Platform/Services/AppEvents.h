#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <optional>

// The app-events and ad-attribution SDK: it is told of the launch, of opened addresses
// and of what the user allowed about tracking. Callable from any thread: the tracking
// answer arrives off the GUI thread.
class AppEvents
{
public:
    virtual ~AppEvents() = default;

    virtual void didFinishLaunching(const QVariantMap &launchOptions) = 0;
    // Returns whether the SDK handled the address.
    virtual bool open(const QUrl &url, const std::optional<QString> &sourceApplication,
                      const std::optional<QString> &annotation) = 0;
    virtual void setAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void setAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void setAdvertiserIDCollectionEnabled(bool enabled) = 0;

    static AppEvents &shared();
    static void setShared(std::unique_ptr<AppEvents> events);
};
