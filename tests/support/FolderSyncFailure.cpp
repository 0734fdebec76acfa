/*
 * Defines fsync for the whole test program. A call on the armed folder fails with the chosen error
 * and is counted; any other descriptor goes straight to the fsync system call. The constructor
 * records the folder's device and inode and arms the check; the destructor disarms it.
 */
#include "FolderSyncFailure.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The failing folder, by device and inode, and what its sync fails with; writer threads read
// them while a test runs.
std::atomic<bool> armed = false;
dev_t failingDevice = 0;
ino_t failingInode = 0;
std::atomic<int> failureCount = 0;
int failingError = EIO;

bool isFailingFolder(int descriptor)
{
    struct stat status;
    // The release store when arming and this acquire load make the device, inode and error written
    // before it visible to writer threads.
    return armed.load(std::memory_order_acquire) && ::fstat(descriptor, &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_dev == failingDevice && status.st_ino == failingInode;
}

} // namespace

extern "C" int fsync(int descriptor)
{
    if (isFailingFolder(descriptor)) {
        ++failureCount;
        errno = failingError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

FolderSyncFailure::FolderSyncFailure(const QString &folder, int error)
{
    struct stat status;
    if (::stat(QFile::encodeName(folder).constData(), &status) == 0) {
        failingDevice = status.st_dev;
        failingInode = status.st_ino;
        failureCount = 0;
        failingError = error;
        armed.store(true, std::memory_order_release);
    }
}

FolderSyncFailure::~FolderSyncFailure()
{
    armed.store(false, std::memory_order_release);
}

int FolderSyncFailure::failures() const
{
    return failureCount;
}
