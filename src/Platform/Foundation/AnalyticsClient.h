#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The product-analytics client: sessions, events with properties and user
// properties. Events come from background threads, the other calls from the GUI
// thread; a client never blocks its caller and keeps its failures to itself.
class AnalyticsClient
{
public:
    virtual ~AnalyticsClient() = default;

    virtual void setTrackingSessionEvents(bool enabled) = 0;
    virtual void initialize(const QString &apiKey) = 0;
    // No properties (std::nullopt) is not the same as an empty set of them.
    virtual void logEvent(const QString &eventType, const std::optional<QJsonObject> &properties) = 0;
    // Sets these user properties on every later event; a null value clears one.
    virtual void identify(const QJsonObject &userProperties) = 0;
    // The same for properties that take time to read (the keychain's answer): they are read
    // off the caller's thread and set in order with the other calls, so later events carry them.
    virtual void identifyWhenRead(std::function<QJsonObject()> readUserProperties) = 0;
    // Waits until every call made so far is handled: at quit, before the data folder is let go.
    virtual void flush() = 0;

    // The app's client, made on first use. Shared, so that events still on their
    // way to it keep it alive.
    static std::shared_ptr<AnalyticsClient> shared();
    // For tests: another client in its place (nullptr: a fresh production one on next use).
    static void setShared(std::shared_ptr<AnalyticsClient> client);
};
