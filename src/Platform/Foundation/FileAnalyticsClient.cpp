/*
 * Records analytics events as JSON lines appended to a file, handing every call to a one-thread
 * pool so its jobs run one at a time in the order they were started. The session flag, the
 * initialized flag and the user properties are read and changed only inside those jobs. An event
 * queued before initialize's job is dropped, and an identify affects only the events queued after
 * it. flush and the destructor both wait for the queue to drain.
 */
#include "FileAnalyticsClient.h"

#include "AppConfiguration.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(analyticsClientLog, "vesk.analytics.client")

FileAnalyticsClient::FileAnalyticsClient(const QString &filePath)
    : m_filePath(filePath)
{
    // With one thread the pool runs jobs in order and never two at once, so the fields it touches
    // need no lock.
    m_writer.setMaxThreadCount(1);
}

FileAnalyticsClient::~FileAnalyticsClient()
{
    m_writer.waitForDone();
}

void FileAnalyticsClient::flush()
{
    m_writer.waitForDone();
}

QString FileAnalyticsClient::standardFilePath()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("analytics.jsonl"));
}

void FileAnalyticsClient::setTrackingSessionEvents(bool enabled)
{
    m_writer.start([this, enabled] { m_trackingSessionEvents = enabled; });
}

void FileAnalyticsClient::initialize(const QString &apiKey)
{
    if (apiKey.isEmpty()) {
        qCWarning(analyticsClientLog) << "no API key; events will not be recorded";
        return;
    }
    // The time is taken on the caller's thread, so the line carries when the call was made, not
    // when the writer reached it.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_writer.start([this, now] {
        m_initialized = true;
        if (m_trackingSessionEvents) {
            append(now, sessionStartEvent, std::nullopt);
        }
    });
}

void FileAnalyticsClient::logEvent(const QString &eventType, const std::optional<QJsonObject> &properties)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_writer.start([this, now, eventType, properties] {
        if (m_initialized) {
            append(now, eventType, properties);
        }
    });
}

void FileAnalyticsClient::identify(const QJsonObject &userProperties)
{
    identifyWhenRead([userProperties] { return userProperties; });
}

void FileAnalyticsClient::identifyWhenRead(std::function<QJsonObject()> readUserProperties)
{
    // readUserProperties runs on the writer thread, not the caller's.
    m_writer.start([this, readUserProperties = std::move(readUserProperties)] {
        const QJsonObject userProperties = readUserProperties();
        for (auto property = userProperties.begin(); property != userProperties.end(); ++property) {
            // A null value removes the property and any other value sets it, so {"plan": null}
            // clears a plan set earlier.
            if (property.value().isNull()) {
                m_userProperties.remove(property.key());
            } else {
                m_userProperties.insert(property.key(), property.value());
            }
        }
    });
}

void FileAnalyticsClient::append(const QDateTime &time, const QString &eventType,
                                 const std::optional<QJsonObject> &properties)
{
    QJsonObject line{
        {QStringLiteral("time"), time.toString(Qt::ISODateWithMs)},
        {QStringLiteral("event"), eventType},
        {QStringLiteral("user_properties"), m_userProperties},
    };
    if (properties) {
        line.insert(QStringLiteral("properties"), *properties);
    }
    // The folder is made before every append, so a missing folder does not stop the write.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QFile file;
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // A file that stayed busy through one wait is not waited for again by every event after it.
    const bool opened = RegularFile::open(file, m_filePath, QIODevice::WriteOnly | QIODevice::Append,
                                          m_fileStayedBusy ? RegularFile::Waiting::never
                                                           : RegularFile::Waiting::asThisThreadMay);
    // Only a busy failure sets this. Any success or other failure clears it, so after a busy file
    // opens again, the next event may wait once more.
    m_fileStayedBusy = !opened && errno == RegularFile::busy;
    if (!opened) {
        // Qt never opened the file: only the system knows why.
        const int error = errno;
        qCWarning(analyticsClientLog)
            << "could not record an event in" << m_filePath << RegularFile::errorText(error);
    } else if (file.write(bytes) != bytes.size()) {
        qCWarning(analyticsClientLog) << "could not record an event in" << m_filePath << file.errorString();
    }
}
