/*
 * Turns Linux inotify notifications on watched folders into readable lines. The constructor opens
 * a non-blocking inotify descriptor. watch() and watchWithOpens() register folders and remember
 * each watch descriptor's folder name. takeEvents() drains everything queued so far, naming each
 * file by the last part of its folder's path.
 */
#include "FileEventLog.h"

#include <QFile>
#include <QFileInfo>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t watchedEvents = IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE;

// Names the event by the first flag found in this order; after takeEvents' filter, only IN_DELETE
// can reach the last line.
QString eventName(uint32_t mask)
{
    if (mask & IN_OPEN) {
        return QStringLiteral("opened");
    }
    if (mask & IN_CREATE) {
        return QStringLiteral("created");
    }
    if (mask & IN_MOVED_TO) {
        return QStringLiteral("moved-in");
    }
    if (mask & IN_MODIFY) {
        return QStringLiteral("modified");
    }
    if (mask & IN_CLOSE_WRITE) {
        return QStringLiteral("closed-after-writing");
    }
    return QStringLiteral("deleted");
}

} // namespace

FileEventLog::FileEventLog()
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{}

FileEventLog::~FileEventLog()
{
    if (m_fd >= 0) {
        close(m_fd);
    }
}

bool FileEventLog::watch(const QString &folder)
{
    return watch(folder, watchedEvents);
}

bool FileEventLog::watchWithOpens(const QString &folder)
{
    return watch(folder, watchedEvents | IN_OPEN);
}

bool FileEventLog::watch(const QString &folder, quint32 events)
{
    const int watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), events);
    if (watch < 0) {
        return false;
    }
    m_folderNames.append({watch, QFileInfo(folder).fileName()});
    return true;
}

QStringList FileEventLog::takeEvents()
{
    QStringList events;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t length = read(m_fd, buffer, sizeof buffer);
        // The descriptor is non-blocking, so an empty queue ends the loop instead of waiting.
        if (length <= 0) {
            break;
        }
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            // Each record is the header plus len bytes of padded name: a record with len 16 moves
            // the offset on by 32.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // Events on a watched folder itself carry no name and are skipped, as are flags
            // outside the watched set.
            if (!(event->mask & (watchedEvents | IN_OPEN)) || event->len == 0) {
                continue;
            }
            QString folder;
            for (const auto &[watch, name] : m_folderNames) {
                if (watch == event->wd) {
                    folder = name;
                }
            }
            events << eventName(event->mask) + QLatin1Char(' ') + folder + QLatin1Char('/') +
                          QFile::decodeName(event->name);
        }
    }
    return events;
}
