/*
 * Tests the daily request limit against a fake clock. The window start and success count are kept
 * in GlobalVarManager's lastRequestDate and dailyRequestCount, which the tests set and read
 * directly. A check opens a window when none exists, refuses once 50 successes are counted, and
 * opens a new one from the current time at the same local time on the next calendar day. Berlin
 * local time puts that boundary across a 23-hour day.
 */
#include "Persistence/DailyRequestLimit.h"

#include "Persistence/GlobalVarManager.h"
#include "PrintTo.h"
#include "fakes/FakeClock.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <time.h>

namespace {

// Local time is Berlin's while a test runs, so a calendar day can be 23 hours long:
// summer time began there on 29 March 2026 at 02:00.
class BerlinTime
{
public:
    // Records the earlier TZ and whether it was set at all, so the destructor can restore an unset
    // variable as unset.
    BerlinTime()
        : m_previous(qgetenv("TZ"))
        , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library reread TZ, so Qt::LocalTime values below use Berlin rules.
        tzset();
    }
    ~BerlinTime()
    {
        if (m_hadPrevious) {
            qputenv("TZ", m_previous);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

QDateTime berlin(int day, int hour, int minute = 0)
{
    // Every moment falls in March 2026, in local time. For example, berlin(29, 9, 30) is 23.5 real
    // hours after berlin(28, 10).
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime);
}

} // namespace

TEST(DailyRequestLimitTest, WindowOfOneCalendarDayAllowsFiftySuccesses)
{
    BerlinTime zone;
    const struct
    {
        const char *what;
        std::optional<QDateTime> windowStart;
        qint64 count;
        QDateTime now;
        bool refused;
        // The window after the check: the same one, or a new one opened now with count 0.
        bool opensNewWindow;
    } cases[] = {
        {"no window yet", std::nullopt, 0, berlin(20, 9), false, true},
        {"49 in the window", berlin(20, 9), 49, berlin(20, 23), false, false},
        {"50 in the window", berlin(20, 9), 50, berlin(21, 8, 59), true, false},
        {"the next day at the same time", berlin(20, 9), 50, berlin(21, 9), false, true},
        // Only 23 hours pass from 10:00 on the 28th to 10:00 on the 29th.
        {"summer time began: 23.5 hours later", berlin(28, 10), 50, berlin(29, 9, 30), true, false},
        {"summer time began: the next day at 10:00", berlin(28, 10), 50, berlin(29, 10), false, true},
        {"a clock set back before the window", berlin(21, 9), 50, berlin(20, 9), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The clock answers c.now at each request for the time, so the check compares that moment
        // with the window start.
        Clock::setShared(std::make_unique<FakeClock>(c.now));
        GlobalVarManager::lastRequestDate.setWrappedValue(c.windowStart);
        GlobalVarManager::dailyRequestCount.setWrappedValue(c.count);

        EXPECT_EQ(DailyRequestLimit::isDailyLimitReached(), c.refused);
        // A refused check leaves the window as it was; an allowed check either keeps it (49
        // successes) or restarts it at now.
        EXPECT_EQ(GlobalVarManager::lastRequestDate.wrappedValue(), c.opensNewWindow ? c.now : c.windowStart);
        EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), c.opensNewWindow ? 0 : c.count);
    }
}

TEST(DailyRequestLimitTest, SuccessesCountOnceEachInTheOpenWindow)
{
    // The default FakeClock moment is enough, because this test never crosses a day.
    Clock::setShared(std::make_unique<FakeClock>());
    // The first check finds no window and opens one with a count of 0.
    ASSERT_FALSE(DailyRequestLimit::isDailyLimitReached());
    const std::optional<QDateTime> start = GlobalVarManager::lastRequestDate.wrappedValue();
    for (int i = 0; i < 50; ++i) {
        // The check runs before each count, so the 50th success is still allowed and only the 51st
        // request is refused.
        ASSERT_FALSE(DailyRequestLimit::isDailyLimitReached()) << i;
        DailyRequestLimit::countSuccessfulRequest();
    }
    EXPECT_TRUE(DailyRequestLimit::isDailyLimitReached());
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 50);
    EXPECT_EQ(GlobalVarManager::lastRequestDate.wrappedValue(), start); // checks never move the window
}
