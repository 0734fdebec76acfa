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
//
// A file that another process holds a lease on refuses the open with "try again" until that
// process lets go. It is busy, not damaged: the open is tried again shortly, for as long as
// the calling thread may wait (BusyFiles).
class RegularFile
{
public:
    enum class Waiting
    {
        asThisThreadMay, // for a busy file, as BusyFiles allows this thread
        never            // a busy file fails the open at once
    };

    // What errno holds when something other than a regular file stands under the name, a
    // symbolic link included when the flags have O_NOFOLLOW.
    static constexpr int notRegular = ENXIO;
    // What errno holds when the file stayed busy all the time the open waited.
    static constexpr int busy = EWOULDBLOCK;

    // open(2) with `flags` (and `mode` for a file it makes): a close-on-exec descriptor whose
    // reads and writes wait as ever, or -1 with errno set (ENOENT: nothing there; notRegular:
    // something else there; busy: still busy when the open stopped waiting).
    static int openDescriptor(const QString &path, int flags, mode_t mode = 0644,
                              Waiting waiting = Waiting::asThisThreadMay);
    // The same for `file`, which then owns the descriptor; false with errno set.
    static bool open(QFile &file, const QString &path, QIODevice::OpenMode mode,
                     Waiting waiting = Waiting::asThisThreadMay);
    // The whole file at path; nothing, with errno set, when it is missing, not a regular
    // file, busy or cannot be read.
    static std::optional<QByteArray> readAll(const QString &path, Waiting waiting = Waiting::asThisThreadMay);

    // Why an open here failed, for the log: the system's words, or "not a regular file" (the
    // system's words for notRegular would name a device).
    static QString errorText(int error);
};
