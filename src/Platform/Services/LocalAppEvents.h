/*
 * Declares the recorder: three flags, the launch options and the opened URLs, all behind one
 * mutex. Two getters return copies of what was recorded.
 */
#pragma once

// Linux has no ad-attribution SDK: this records what it is told and does nothing else.

#include "AppEvents.h"

#include <QList>
#include <QMutex>

class LocalAppEvents : public AppEvents
{
public:
    // Each flag stays false until its setter is called.
    struct Flags
    {
        bool autoLogAppEvents = false;
        bool advertiserTracking = false;
        bool advertiserIDCollection = false;
    };

    void didFinishLaunching(const QVariantMap &launchOptions) override;
    bool open(const QUrl &url, const std::optional<QString> &sourceApplication,
              const std::optional<QString> &annotation) override;
    void setAutoLogAppEventsEnabled(bool enabled) override;
    void setAdvertiserTrackingEnabled(bool enabled) override;
    void setAdvertiserIDCollectionEnabled(bool enabled) override;

    Flags flags() const;
    QList<QUrl> openedUrls() const;

private:
    // Mutable so the const getters can lock it.
    mutable QMutex m_mutex;
    QVariantMap m_launchOptions;
    // Grows with every open(), in call order, duplicates included.
    QList<QUrl> m_openedUrls;
    Flags m_flags;
};
