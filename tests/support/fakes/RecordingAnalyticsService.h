#pragma once

#include "Analytics/AnalyticsManager.h"

#include <functional>
#include <memory>

// An analytics service that records what it is told, on the caller's thread.
// install() registers a fresh one with the shared manager, so a test can check
// which events the code under test logs and with which parameters.
class RecordingAnalyticsService : public AnalyticsService
{
public:
    struct LoggedEvent
    {
        Event event;
        std::optional<AnalyticsParameters> parameters;
    };

    static std::shared_ptr<RecordingAnalyticsService> install()
    {
        auto service = std::make_shared<RecordingAnalyticsService>();
        AnalyticsManager::shared().addService(service);
        return service;
    }

    void configure() override { ++configureCalls; }
    void logEvent(Event event, const std::optional<AnalyticsParameters> &parameters) override
    {
        logged.append({event, parameters});
        if (onLogged) {
            onLogged(logged.last());
        }
    }
    QList<Event> supportedEvents() const override { return supported; }
    void setUserProperty(const QString &key, const std::optional<AnalyticsValue> &value) override
    {
        userProperties.append({key, value});
    }
    void identify(const std::optional<QString> &deviceId) override { identifiedDeviceIds.append(deviceId); }

    // The logged events without their parameters, in order.
    QList<Event> events() const
    {
        QList<Event> events;
        for (const LoggedEvent &entry : logged) {
            events.append(entry.event);
        }
        return events;
    }

    // Told of each event as it is logged, for tests that check what else has happened by then.
    std::function<void(const LoggedEvent &)> onLogged;
    QList<Event> supported = Event::allEvents();
    QList<LoggedEvent> logged;
    QList<std::pair<QString, std::optional<AnalyticsValue>>> userProperties;
    QList<std::optional<QString>> identifiedDeviceIds;
    int configureCalls = 0;
};
