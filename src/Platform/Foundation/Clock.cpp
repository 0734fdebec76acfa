/*
 * Adds calendar days in local time and serves the process-wide clock, the system's unless a test
 * replaced it.
 */
#include "Clock.h"

#include "SystemClock.h"

QDateTime Clock::addingDays(const QDateTime &moment, int days)
{
    return moment.toLocalTime().addDays(days);
}

Clock &Clock::shared()
{
    return sharedInstanceOf<Clock, SystemClock>().get();
}

void Clock::setShared(std::unique_ptr<Clock> clock)
{
    sharedInstanceOf<Clock, SystemClock>().replace(std::move(clock));
}
