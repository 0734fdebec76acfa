#pragma once

#include "AppRelauncher.h"

// Quits the application and starts its executable again with the same arguments. The new
// process starts only at the very end of main(), once the old one has ended its stores,
// written everything it keeps and released the data folder, so it never reads a set the
// old one is still writing. Only the app's own executable is started again: a tool that
// shows the app's screens (a test, the screenshot tool) cannot be.
class ProcessAppRelauncher : public AppRelauncher
{
public:
    static constexpr const char *appExecutableName = "vesk";

    bool canRelaunch() const override;
    // Notes the start to come and quits.
    bool relaunch() override;

    // At the very end of main(): starts the app again if a relaunch was asked for. A start
    // that fails is logged; the language chosen still applies at the next start.
    static bool startIfAsked();
};
