/*
 * Declares the interface each analytics back end implements; its only shared logic is handles(),
 * built on the subclass's supported-event list.
 */
#pragma once

#include "AnalyticsParameters.h"
#include "Event.h"

#include <QList>
#include <QString>
#include <optional>

// An analytics back end that the analytics manager fans events out to.
class AnalyticsService
{
public:
    virtual ~AnalyticsService() = default;

    virtual void configure() = 0;
    virtual void logEvent(Event event,
                          const std::optional<AnalyticsParameters> &parameters = std::nullopt) = 0;
    virtual QList<Event> supportedEvents() const = 0;
    virtual void setUserProperty(const QString &key, const std::optional<AnalyticsValue> &value) = 0;
    virtual void identify(const std::optional<QString> &deviceId) = 0;

    // Calls supportedEvents() on every check and does a linear search of the returned list.
    bool handles(Event event) const { return supportedEvents().contains(event); }
};
