#pragma once

#include "AppRelauncher.h"

// Quits the application and, once everything that quitting stores is stored, starts its
// executable again with the same arguments. Only the app's own executable is started
// again: a tool that shows the app's screens (a test, the screenshot tool) cannot be.
class ProcessAppRelauncher : public AppRelauncher
{
public:
    static constexpr const char *appExecutableName = "vesk";

    bool canRelaunch() const override;
    void relaunch() override;
};
