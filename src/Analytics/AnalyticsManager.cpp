/*
 * Fans analytics calls out to services held in registration order by a function-local singleton.
 * Only logEvent filters by each service's supported events; user properties and identity reach
 * every service.
 */
#include "AnalyticsManager.h"

#include "RemoteAnalyticsService.h"

AnalyticsManager &AnalyticsManager::shared()
{
    static AnalyticsManager manager;
    return manager;
}

void AnalyticsManager::configure()
{
    // A second configure() call adds another remote service and configures the earlier services
    // again.
    addService(std::make_shared<RemoteAnalyticsService>());
    for (const auto &service : m_services) {
        service->configure();
    }
}

void AnalyticsManager::logEvent(Event event, const std::optional<AnalyticsParameters> &parameters)
{
    for (const auto &service : m_services) {
        if (service->handles(event)) {
            service->logEvent(event, parameters);
        }
    }
}

QList<Event> AnalyticsManager::supportedEvents() const
{
    // The manager claims every event, so filtering happens per service inside logEvent.
    return Event::allEvents();
}

void AnalyticsManager::setUserProperty(const QString &key, const std::optional<AnalyticsValue> &value)
{
    for (const auto &service : m_services) {
        service->setUserProperty(key, value);
    }
}

void AnalyticsManager::identify(const std::optional<QString> &deviceId)
{
    for (const auto &service : m_services) {
        service->identify(deviceId);
    }
}

void AnalyticsManager::addService(std::shared_ptr<AnalyticsService> service)
{
    m_services.push_back(std::move(service));
}
