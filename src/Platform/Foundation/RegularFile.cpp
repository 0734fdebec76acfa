/*
 * Opens without blocking, repeats a busy open while BusyFiles::Wait allows, then checks the kind
 * of the opened descriptor with fstat and makes it blocking again before handing it on. open()
 * turns QIODevice modes into open flags and gives the descriptor to a QFile.
 */
#include "RegularFile.h"

#include "BusyFiles.h"
#include "SystemCall.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int RegularFile::openDescriptor(const QString &path, int flags, mode_t mode, Waiting waiting)
{
    const QByteArray name = QFile::encodeName(path);
    const auto openOnce = [&] {
        return SystemCall::retrying(
            [&] { return ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode); });
    };
    int descriptor = openOnce();
    // A busy open is repeated only for Waiting::asThisThreadMay. When the wait ends, errno is set
    // back to busy so the caller sees why the open stopped.
    if (descriptor < 0 && errno == busy && waiting == Waiting::asThisThreadMay) {
        BusyFiles::Wait wait;
        do {
            if (!wait.pause()) {
                errno = busy;
                break;
            }
            descriptor = openOnce();
        } while (descriptor < 0 && errno == busy);
    }
    if (descriptor < 0) {
        // A folder opened for writing, a FIFO with no reader or a socket, and a link not to
        // be followed, refuse here.
        if (errno == EISDIR || errno == ENXIO || (errno == ELOOP && (flags & O_NOFOLLOW) != 0)) {
            errno = notRegular;
        }
        return -1;
    }
    struct stat status;
    // The check uses fstat on the descriptor, not the name, so it looks at the file actually
    // opened. A failed fstat keeps its own errno, and a kind other than a regular file reports
    // notRegular.
    const int error = ::fstat(descriptor, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : notRegular;
    if (error != 0) {
        ::close(descriptor);
        errno = error;
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag only mattered for the open.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

bool RegularFile::open(QFile &file, const QString &path, QIODevice::OpenMode mode, Waiting waiting)
{
    // ReadWrite includes the WriteOnly bit, so it is tested first. For the same reason, O_CREAT
    // below applies to ReadWrite as well.
    int flags = mode.testFlag(QIODevice::ReadWrite)   ? O_RDWR
                : mode.testFlag(QIODevice::WriteOnly) ? O_WRONLY
                                                      : O_RDONLY;
    if (mode.testFlag(QIODevice::WriteOnly)) {
        flags |= O_CREAT;
    }
    if (mode.testFlag(QIODevice::Append)) {
        flags |= O_APPEND;
    }
    if (mode.testFlag(QIODevice::Truncate)) {
        flags |= O_TRUNC;
    }
    const int descriptor = openDescriptor(path, flags, 0644, waiting);
    if (descriptor < 0) {
        return false;
    }
    file.setFileName(path);
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        // Qt takes every descriptor it can use.
        errno = EBADF;
        return false;
    }
    return true;
}

std::optional<QByteArray> RegularFile::readAll(const QString &path, Waiting waiting)
{
    QFile file;
    if (!open(file, path, QIODevice::ReadOnly, waiting)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        errno = EIO;
        return std::nullopt;
    }
    return bytes;
}

QString RegularFile::errorText(int error)
{
    return error == notRegular ? QStringLiteral("not a regular file") : SystemCall::errorText(error);
}
