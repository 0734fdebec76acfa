#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <functional>

// Time the system grants the app to finish work after it leaves the front. A task is
// begun with a handler the system calls when the time runs out, and ended by the app.
class BackgroundTasks
{
public:
    using Identifier = int;
    static constexpr Identifier invalid = 0;

    virtual ~BackgroundTasks() = default;
    virtual Identifier beginBackgroundTask(std::function<void()> expirationHandler) = 0;
    virtual void endBackgroundTask(Identifier identifier) = 0;

    static BackgroundTasks &shared();
    static void setShared(std::unique_ptr<BackgroundTasks> tasks);
};
