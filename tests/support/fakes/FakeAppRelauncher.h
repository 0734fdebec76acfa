#pragma once

#include "Platform/Services/AppRelauncher.h"

// An AppRelauncher that counts the new starts asked for, where the test lets it start again.
class FakeAppRelauncher : public AppRelauncher
{
public:
    bool canRelaunch() const override { return relaunchable; }
    void relaunch() override { ++relaunches; }

    bool relaunchable = true;
    int relaunches = 0;
};
