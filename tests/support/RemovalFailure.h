#pragma once

#include <QString>

// While this lives, removing one file by its name fails with EPERM, as in a folder that takes
// new names but lets none go (append-only); every other name is removed as ever. A test
// program that uses it has its own unlink, which stands in for the system's and passes every
// other call on. One at a time.
class RemovalFailure
{
public:
    explicit RemovalFailure(const QString &path);
    ~RemovalFailure();
    RemovalFailure(const RemovalFailure &) = delete;
    RemovalFailure &operator=(const RemovalFailure &) = delete;

    // How many removals of the name failed so far.
    int failures() const;
};
