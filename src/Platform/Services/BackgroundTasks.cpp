/*
 * Reaches the one shared background-task service through sharedInstanceOf, with
 * LocalBackgroundTasks as default; setShared replaces it.
 */
#include "BackgroundTasks.h"

#include "LocalBackgroundTasks.h"

BackgroundTasks &BackgroundTasks::shared()
{
    return sharedInstanceOf<BackgroundTasks, LocalBackgroundTasks>().get();
}

void BackgroundTasks::setShared(std::unique_ptr<BackgroundTasks> tasks)
{
    sharedInstanceOf<BackgroundTasks, LocalBackgroundTasks>().replace(std::move(tasks));
}
