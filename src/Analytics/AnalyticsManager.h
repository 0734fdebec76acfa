#pragma once

#include "AnalyticsService.h"

#include <memory>
#include <vector>

// The single entry for analytics: hands each event to every registered service
// that supports it. Used from the GUI thread; services are registered at launch.
class AnalyticsManager : public AnalyticsService
{
public:
    static AnalyticsManager &shared();

    // Registers one more remote service, then configures every registered service
    // in order. Events logged before the first call reach nobody.
    void configure() override;
    void logEvent(Event event, const std::optional<AnalyticsParameters> &parameters = std::nullopt) override;
    QList<Event> supportedEvents() const override;
    // Forwarded to every service, whatever events it supports.
    void setUserProperty(const QString &key, const std::optional<AnalyticsValue> &value) override;
    void identify(const std::optional<QString> &deviceId) override;

    void addService(std::shared_ptr<AnalyticsService> service);
    const std::vector<std::shared_ptr<AnalyticsService>> &services() const { return m_services; }
    // For tests: back to no services, as before configure().
    void resetServices() { m_services.clear(); }

private:
    AnalyticsManager() = default;

    std::vector<std::shared_ptr<AnalyticsService>> m_services;
};
