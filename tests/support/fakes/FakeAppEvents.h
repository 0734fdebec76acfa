/*
 * Records each AppEvents call as a string in the shared CallLog, so tests can check its order
 * against the other fakes' calls. open also returns openAnswer, which a test may change
 * beforehand.
 */
#pragma once

#include "CallLog.h"
#include "Platform/Services/AppEvents.h"

// A recording AppEvents for tests; its calls go into CallLog.
class FakeAppEvents : public AppEvents
{
public:
    void didFinishLaunching(const QVariantMap &) override
    {
        CallLog::shared().append(QStringLiteral("appEvents.didFinishLaunching"));
    }
    bool open(const QUrl &url, const std::optional<QString> &, const std::optional<QString> &) override
    {
        CallLog::shared().append(QStringLiteral("appEvents.open(%1)").arg(url.toString()));
        return openAnswer;
    }
    void setAutoLogAppEventsEnabled(bool enabled) override
    {
        flag(QStringLiteral("autoLogAppEvents"), enabled);
    }
    void setAdvertiserTrackingEnabled(bool enabled) override
    {
        flag(QStringLiteral("advertiserTracking"), enabled);
    }
    void setAdvertiserIDCollectionEnabled(bool enabled) override
    {
        flag(QStringLiteral("advertiserIDCollection"), enabled);
    }

    // What open returns; it is true unless the test sets it otherwise.
    bool openAnswer = true;

private:
    static void flag(const QString &name, bool enabled)
    {
        // Each flag is logged as, for example, appEvents.autoLogAppEvents=on or
        // appEvents.autoLogAppEvents=off.
        CallLog::shared().append(QStringLiteral("appEvents.%1=%2").arg(name, enabled ? u"on" : u"off"));
    }
};
