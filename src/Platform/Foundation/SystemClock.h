/*
 * A clock that reads the machine's current local date and time.
 */
#pragma once

#include "Clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
