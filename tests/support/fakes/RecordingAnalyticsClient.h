#pragma once

#include "CallLog.h"
#include "Platform/Foundation/AnalyticsClient.h"

#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <thread>

// An analytics client that records every call. Events arrive from background
// threads, so what it records is guarded; read it once the events are in
// (workerPool()->waitForDone()).
class RecordingAnalyticsClient : public AnalyticsClient
{
public:
    struct LoggedEvent
    {
        QString eventType;
        std::optional<QJsonObject> properties;
        QThread *thread;
    };

    void setTrackingSessionEvents(bool enabled) override
    {
        recordCall(enabled ? QStringLiteral("trackSessionEvents on")
                           : QStringLiteral("trackSessionEvents off"));
    }
    void initialize(const QString &apiKey) override { recordCall(QStringLiteral("initialize ") + apiKey); }
    void logEvent(const QString &eventType, const std::optional<QJsonObject> &properties) override
    {
        const QMutexLocker lock(&m_mutex);
        m_events.append({eventType, properties, QThread::currentThread()});
    }
    void flush() override {}
    void identify(const QJsonObject &userProperties) override
    {
        recordCall(QStringLiteral("identify ") +
                   QString::fromUtf8(QJsonDocument(userProperties).toJson(QJsonDocument::Compact)));
    }

    // Reads on a thread of its own, as a client does, and records the call in its place.
    void identifyWhenRead(std::function<QJsonObject()> readUserProperties) override
    {
        QJsonObject userProperties;
        std::thread reader([&] { userProperties = readUserProperties(); });
        reader.join();
        identify(userProperties);
    }

    QList<LoggedEvent> events() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_events;
    }
    QStringList eventTypes() const
    {
        QStringList types;
        for (const LoggedEvent &event : events()) {
            types.append(event.eventType);
        }
        return types;
    }
    // Every call but the events, in order: "trackSessionEvents on", "initialize <key>",
    // "identify {"DID":"…"}".
    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    void recordCall(const QString &call)
    {
        CallLog::shared().append(QStringLiteral("analytics.") + call);
        const QMutexLocker lock(&m_mutex);
        m_calls.append(call);
    }

    mutable QMutex m_mutex;
    QList<LoggedEvent> m_events;
    QStringList m_calls;
};
