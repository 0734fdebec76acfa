#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Records, in the order the system saw them, what happened to the files of a few
// watched folders (Linux inotify), as "<event> <folder name>/<file name>" with the events
// "created", "moved-in", "modified", "closed-after-writing" and "deleted", and "opened" for
// folders watched with opens. The events are queued as the files change, so taking them
// right after an operation gives its steps in order.
class FileEventLog
{
public:
    FileEventLog();
    ~FileEventLog();
    FileEventLog(const FileEventLog &) = delete;
    FileEventLog &operator=(const FileEventLog &) = delete;

    bool watch(const QString &folder);
    // Also every opening of a file in the folder, for reading too.
    bool watchWithOpens(const QString &folder);
    QStringList takeEvents();

private:
    bool watch(const QString &folder, quint32 events);

    int m_fd;
    QList<std::pair<int, QString>> m_folderNames;
};
