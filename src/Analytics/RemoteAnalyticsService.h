#pragma once

#include "AnalyticsService.h"
#include "Platform/Foundation/AnalyticsClient.h"

#include <memory>

// The analytics service that reports to the product-analytics client. Each event
// goes to the client in its own job on the global background thread pool, so the
// caller never waits; events may therefore arrive in any order.
class RemoteAnalyticsService : public AnalyticsService
{
public:
    // The app's key with the analytics service.
    static inline const QString apiKey = QStringLiteral("5c0e9a7d41b38f2e6a9d0c7b1e4f8a23");
    // The user property that carries the device identifier, and its value before there is one.
    static inline const QString deviceIdProperty = QStringLiteral("DID");
    static inline const QString undefinedDeviceId = QStringLiteral("Undefined");

    explicit RemoteAnalyticsService(std::shared_ptr<AnalyticsClient> client = AnalyticsClient::shared());

    // Starts the client and tells it the device identifier from the keychain, which the
    // client reads off the caller's thread before any later event.
    void configure() override;
    void logEvent(Event event, const std::optional<AnalyticsParameters> &parameters = std::nullopt) override;
    QList<Event> supportedEvents() const override;
    void setUserProperty(const QString &key, const std::optional<AnalyticsValue> &value) override;
    void identify(const std::optional<QString> &deviceId) override;

private:
    static QJsonObject deviceIdProperties(const std::optional<QString> &deviceId);

    std::shared_ptr<AnalyticsClient> m_client;
};
