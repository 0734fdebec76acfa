#pragma once

#include <QString>
#include <cerrno>

// While this lives, syncing one folder to the disk fails with `error`: EIO, as on a disk
// that fails while it writes the folder's listing, or ENXIO, as on one that is gone; files
// inside it, and every other folder, still sync. A test program that uses it has its own fsync, which stands
// in for the system's and passes every other call on. One at a time.
class FolderSyncFailure
{
public:
    explicit FolderSyncFailure(const QString &folder, int error = EIO);
    ~FolderSyncFailure();
    FolderSyncFailure(const FolderSyncFailure &) = delete;
    FolderSyncFailure &operator=(const FolderSyncFailure &) = delete;

    // How many syncs of the folder failed so far.
    int failures() const;
};
