#include "Clock.h"

#include "SystemClock.h"

QDateTime Clock::addingDays(const QDateTime &moment, int days)
{
    return moment.toLocalTime().addDays(days);
}

SharedInstance<Clock> &Clock::instance()
{
    static SharedInstance<Clock> clock([] { return std::make_unique<SystemClock>(); });
    return clock;
}

Clock &Clock::shared()
{
    return instance().get();
}

void Clock::setShared(std::unique_ptr<Clock> clock)
{
    instance().replace(std::move(clock));
}
