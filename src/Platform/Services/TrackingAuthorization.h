#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <functional>

// The system's question whether the app may track the user across apps. The answer
// comes on a worker thread, not on the GUI thread.
class TrackingAuthorization
{
public:
    enum class Status
    {
        notDetermined = 0,
        restricted = 1,
        denied = 2,
        authorized = 3
    };

    virtual ~TrackingAuthorization() = default;
    virtual void requestAuthorization(std::function<void(Status status)> completion) = 0;

    static TrackingAuthorization &shared();
    static void setShared(std::unique_ptr<TrackingAuthorization> authorization);
};
