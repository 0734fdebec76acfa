/*
 * Keeps the daily limit in two stored values, a window start and a success count, and resets both
 * when no window exists or the stored one has passed.
 */
#include "DailyRequestLimit.h"

#include "GlobalVarManager.h"
#include "Platform/Foundation/Clock.h"

namespace {

void resetWindow(const QDateTime &now)
{
    GlobalVarManager::dailyRequestCount.setWrappedValue(0);
    GlobalVarManager::lastRequestDate.setWrappedValue(now);
}

} // namespace

bool DailyRequestLimit::isDailyLimitReached()
{
    const QDateTime now = Clock::shared().now();
    const std::optional<QDateTime> start = GlobalVarManager::lastRequestDate.wrappedValue();
    if (!start) {
        resetWindow(now);
        return false;
    }
    // For example, a window started at 10:00 ends at 10:00 the next day; until then 50 or more
    // counted successes refuse.
    const QDateTime end = Clock::addingDays(*start, 1);
    if (end.isValid() && now < end) {
        return GlobalVarManager::dailyRequestCount.wrappedValue() >= dailyRequestLimit;
    }
    // A window that cannot end (no valid end) still refuses until its start has come.
    if (now < *start) {
        return true;
    }
    // A passed window starts again now with count 0, so this check is never refused.
    resetWindow(now);
    return false;
}

void DailyRequestLimit::countSuccessfulRequest()
{
    // Only adds; a new window is opened by isDailyLimitReached.
    GlobalVarManager::dailyRequestCount.setWrappedValue(GlobalVarManager::dailyRequestCount.wrappedValue() +
                                                        1);
}
