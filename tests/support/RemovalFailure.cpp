#include "RemovalFailure.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The name that cannot be removed, as the code under test passes it; calls on other threads
// read it while a test runs, so it is written only while disarmed.
std::atomic<bool> armed = false;
char failingPath[PATH_MAX] = {};
std::atomic<int> failureCount = 0;

} // namespace

extern "C" int unlink(const char *path) noexcept
{
    if (armed.load(std::memory_order_acquire) && std::strcmp(path, failingPath) == 0) {
        ++failureCount;
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

RemovalFailure::RemovalFailure(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.size() < qsizetype(sizeof failingPath)) {
        std::memcpy(failingPath, name.constData(), size_t(name.size()) + 1);
        failureCount = 0;
        armed.store(true, std::memory_order_release);
    }
}

RemovalFailure::~RemovalFailure()
{
    armed.store(false, std::memory_order_release);
}

int RemovalFailure::failures() const
{
    return failureCount;
}
