#pragma once

#include "Platform/Services/AppRelauncher.h"

// An AppRelauncher that counts the new starts asked for, where the test lets it start
// again; `startFails` makes a start fail after the check said it could be made.
class FakeAppRelauncher : public AppRelauncher
{
public:
    bool canRelaunch() const override { return relaunchable; }
    bool relaunch() override
    {
        ++relaunches;
        return relaunchable && !startFails;
    }

    bool relaunchable = true;
    bool startFails = false;
    int relaunches = 0;
};
