/*
 * Forwards the app's events and user properties to the shared analytics client and turns each
 * parameter value into JSON on the way. configure starts the client with the app's key and queues
 * the device identifier for the client to read. logEvent hands each event to a worker job that
 * holds its own copy of the shared client pointer, so the client outlives the job even if the
 * service is gone. setUserProperty and identify call the client directly on the caller's thread.
 */
#include "RemoteAnalyticsService.h"

#include "Platform/Foundation/KeychainHelper.h"
#include "Platform/Foundation/RunOnWorker.h"

#include <QJsonArray>

namespace {

// How the client receives each kind of value: identifiers as upper-case text
// without braces, dates as ISO 8601 in UTC.
struct JsonFromAnalyticsValue
{
    QJsonValue operator()(const QString &text) const { return text; }
    QJsonValue operator()(const QStringList &texts) const { return QJsonArray::fromStringList(texts); }
    QJsonValue operator()(qint64 number) const { return number; }
    QJsonValue operator()(const QUuid &uuid) const { return uuid.toString(QUuid::WithoutBraces).toUpper(); }
    // Converting to UTC first makes the text end in Z whatever the local zone, so 14:30 at UTC+2
    // is sent as 12:30:00.000Z.
    QJsonValue operator()(const QDateTime &date) const { return date.toUTC().toString(Qt::ISODateWithMs); }
};

// One JSON member per parameter key, each value converted by the visitor; an empty parameter map
// gives an empty object.
QJsonObject toJson(const AnalyticsParameters &parameters)
{
    QJsonObject object;
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
        object.insert(parameter.key(), std::visit(JsonFromAnalyticsValue(), parameter.value()));
    }
    return object;
}

} // namespace

RemoteAnalyticsService::RemoteAnalyticsService(std::shared_ptr<AnalyticsClient> client)
    : m_client(std::move(client))
{}

void RemoteAnalyticsService::configure()
{
    m_client->setTrackingSessionEvents(true);
    m_client->initialize(apiKey);
    // A keychain may take its time to answer: the start-up never waits for it.
    m_client->identifyWhenRead([] { return deviceIdProperties(KeychainHelper::shared().deviceID()); });
}

// The event and parameters are copied into the job, so the caller's objects may go away at once.
// The JSON is built on the worker, and with no parameters the client gets nullopt rather than an
// empty object.
void RemoteAnalyticsService::logEvent(Event event, const std::optional<AnalyticsParameters> &parameters)
{
    workerPool()->start([client = m_client, event, parameters] {
        client->logEvent(event.displayName(), parameters ? std::optional(toJson(*parameters)) : std::nullopt);
    });
}

QList<Event> RemoteAnalyticsService::supportedEvents() const
{
    return Event::allEvents();
}

void RemoteAnalyticsService::setUserProperty(const QString &key, const std::optional<AnalyticsValue> &value)
{
    // A missing value goes out as a JSON null under its key, so {key: null} is sent.
    m_client->identify({{key, value ? std::visit(JsonFromAnalyticsValue(), *value) : QJsonValue()}});
}

void RemoteAnalyticsService::identify(const std::optional<QString> &deviceId)
{
    m_client->identify(deviceIdProperties(deviceId));
}

QJsonObject RemoteAnalyticsService::deviceIdProperties(const std::optional<QString> &deviceId)
{
    // With no identifier the property is still sent, holding undefinedDeviceId.
    return {{deviceIdProperty, deviceId.value_or(undefinedDeviceId)}};
}
