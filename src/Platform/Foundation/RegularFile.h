#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <optional>
#include <sys/types.h>

// Opening a file in the data folder, where anything may stand under a name: a FIFO, a
// folder, a socket, a device. Only a regular file is opened, and the open itself never
// waits (a FIFO's open would wait for its other end). The kind is looked at on the
// descriptor that was opened, so nothing can take the name's place in between.
class RegularFile
{
public:
    // What errno holds when something other than a regular file stands under the name.
    static constexpr int notRegular = ENXIO;

    // open(2) with `flags` (and `mode` for a file it makes): a close-on-exec descriptor whose
    // reads and writes wait as ever, or -1 with errno set (ENOENT: nothing there; notRegular:
    // something else there).
    static int openDescriptor(const QString &path, int flags, mode_t mode = 0644);
    // The same for `file`, which then owns the descriptor.
    static bool open(QFile &file, const QString &path, QIODevice::OpenMode mode);
    // The whole file at path; nothing when it is missing, not a regular file or cannot be read.
    static std::optional<QByteArray> readAll(const QString &path);
};
