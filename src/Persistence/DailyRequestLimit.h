#pragma once

#include <QtGlobal>

// The daily generation limit: at most 50 successful generations in a window of one
// calendar day, which opens at the first check that finds no window or a passed one.
// Only successful replies count; refused and failed requests change nothing.
namespace DailyRequestLimit {

inline constexpr qint64 dailyRequestLimit = 50;
// A refused request keeps the loading overlay this long before its message, in seconds.
inline constexpr double refusalDelay = 2.0;

// Whether a new request must be refused now. Opens a new window (count 0, starting
// now) when none is stored or the stored one has passed.
bool isDailyLimitReached();

// One more successful generation in the current window.
void countSuccessfulRequest();

} // namespace DailyRequestLimit
