#pragma once

#include "Platform/Foundation/BusyFiles.h"

#include <chrono>

// The two ways a lease on a picture meets the reads that want it: a worker would still be
// waiting for the file when the test lets it go, or the lease outlasts a worker's wait.
struct BusyPictureCase
{
    const char *what;
    std::chrono::milliseconds workerWait;

    // A launch with this case's worker wait and a short retry, the window shown.
    void start() const
    {
        BusyFiles::startLaunch({.worker = workerWait, .retry = std::chrono::milliseconds(20)});
        BusyFiles::windowShown();
    }
};

inline constexpr BusyPictureCase busyPictureCases[] = {
    {"a worker would wait for them", std::chrono::hours(1)},
    {"held past a worker's wait", std::chrono::milliseconds(50)},
};
