#pragma once

#include "SharedInstance.h"

#include <QDateTime>

// The current moment, behind an interface so that date rules can be tested.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // A moment some calendar days later in local time: across a change to or from
    // summer time a day is 23 or 25 hours, not a fixed 86,400 seconds.
    static QDateTime addingDays(const QDateTime &moment, int days);

    static Clock &shared();
    // For tests: another clock in place of the system's (nullptr restores it).
    static void setShared(std::unique_ptr<Clock> clock);
};
