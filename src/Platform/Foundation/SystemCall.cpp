/*
 * Writes whole buffers to a descriptor, retrying interrupted calls, and turns error numbers into
 * the system's text.
 */
#include "SystemCall.h"

#include <system_error>
#include <unistd.h>

bool SystemCall::writeAll(int descriptor, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = retrying([&] { return ::write(descriptor, data, size_t(left)); });
        if (written <= 0) {
            // A write that took nothing sets no errno, so it is reported as ENOSPC; a failed call
            // keeps its own errno.
            errno = written == 0 ? ENOSPC : errno;
            return false;
        }
        // After a short write, the rest is written from where it stopped.
        data += written;
        left -= written;
    }
    return true;
}

QString SystemCall::errorText(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}
