#pragma once

#include "Platform/Foundation/SharedInstance.h"

// Starts the app again, as the phone does when a setting of the app changes under it
// (its language): the app quits as usual, storing everything, and comes back.
class AppRelauncher
{
public:
    virtual ~AppRelauncher() = default;
    virtual bool canRelaunch() const = 0;
    // Quits to start again; false, and the app goes on, when it cannot start again.
    virtual bool relaunch() = 0;

    static AppRelauncher &shared();
    static void setShared(std::unique_ptr<AppRelauncher> relauncher);
};
