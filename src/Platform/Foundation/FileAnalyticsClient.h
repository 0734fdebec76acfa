#pragma once

#include "AnalyticsClient.h"

#include <QDateTime>
#include <QThreadPool>

// Our stand-in for the product-analytics service: no upload, each event becomes
// one JSON line (time, event, properties, user properties) appended to a file.
// A single writer thread takes the calls one at a time in the order they came,
// so lines stay whole and callers never wait for the disk.
class FileAnalyticsClient : public AnalyticsClient
{
public:
    // The event of a new session when session events are tracked.
    static inline const QString sessionStartEvent = QStringLiteral("session_start");

    explicit FileAnalyticsClient(const QString &filePath);
    // Writes what is still queued.
    ~FileAnalyticsClient() override;

    void setTrackingSessionEvents(bool enabled) override;
    // Nothing is recorded before the client has a key, as it would have nowhere to send to.
    void initialize(const QString &apiKey) override;
    void logEvent(const QString &eventType, const std::optional<QJsonObject> &properties) override;
    void identify(const QJsonObject &userProperties) override;
    void identifyWhenRead(std::function<QJsonObject()> readUserProperties) override;
    void flush() override;

    // analytics.jsonl in the data folder.
    static QString standardFilePath();

private:
    void append(const QDateTime &time, const QString &eventType,
                const std::optional<QJsonObject> &properties);

    QString m_filePath;
    // Touched only by jobs on m_writer.
    bool m_trackingSessionEvents = false;
    bool m_initialized = false;
    QJsonObject m_userProperties;
    bool m_fileStayedBusy = false;
    QThreadPool m_writer;
};
