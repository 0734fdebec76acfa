/*
 * Records each AppEvents call under m_mutex, so any thread may report. flags() and openedUrls()
 * hand back copies taken under the same lock.
 */
#include "LocalAppEvents.h"

void LocalAppEvents::didFinishLaunching(const QVariantMap &launchOptions)
{
    const QMutexLocker locker(&m_mutex);
    // A later call replaces the earlier options.
    m_launchOptions = launchOptions;
}

// The source application and annotation are ignored, and every URL is answered false after it is
// kept.
bool LocalAppEvents::open(const QUrl &url, const std::optional<QString> &, const std::optional<QString> &)
{
    const QMutexLocker locker(&m_mutex);
    m_openedUrls.append(url);
    return false;
}

void LocalAppEvents::setAutoLogAppEventsEnabled(bool enabled)
{
    const QMutexLocker locker(&m_mutex);
    m_flags.autoLogAppEvents = enabled;
}

void LocalAppEvents::setAdvertiserTrackingEnabled(bool enabled)
{
    const QMutexLocker locker(&m_mutex);
    m_flags.advertiserTracking = enabled;
}

void LocalAppEvents::setAdvertiserIDCollectionEnabled(bool enabled)
{
    const QMutexLocker locker(&m_mutex);
    m_flags.advertiserIDCollection = enabled;
}

LocalAppEvents::Flags LocalAppEvents::flags() const
{
    const QMutexLocker locker(&m_mutex);
    return m_flags;
}

QList<QUrl> LocalAppEvents::openedUrls() const
{
    const QMutexLocker locker(&m_mutex);
    return m_openedUrls;
}
