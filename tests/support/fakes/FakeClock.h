#pragma once

#include "Platform/Foundation/Clock.h"

// A clock that stands still until the test moves it.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(9, 30)))
        : moment(std::move(start))
    {}

    QDateTime now() const override { return moment; }

    QDateTime moment;
};
