#pragma once

#include "Platform/Foundation/Clock.h"

#include <functional>

// A clock that runs a callback each time it is asked for the time and answers a fixed
// moment, so a test can see what had already happened when a record was dated.
class CallbackClock : public Clock
{
public:
    CallbackClock(QDateTime moment, std::function<void()> whenAsked)
        : m_moment(std::move(moment))
        , m_whenAsked(std::move(whenAsked))
    {}

    QDateTime now() const override
    {
        m_whenAsked();
        return m_moment;
    }

private:
    QDateTime m_moment;
    std::function<void()> m_whenAsked;
};
