#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <functional>

class QObject;

// The system's camera permission: whether the app may take pictures with the camera,
// and whether there is a camera at all.
class CameraAccess
{
public:
    enum class Status
    {
        granted,
        // The user refused the app the camera; the settings page of the app can allow it.
        denied,
        // Nothing to take pictures with, whatever the permission says.
        noCamera,
    };
    using Answer = std::function<void(Status status)>;

    virtual ~CameraAccess() = default;
    // Asks for access; the answer comes later, on the GUI thread, and not at all when
    // `context` is gone by then.
    virtual void requestAccess(QObject *context, Answer answer) = 0;

    static CameraAccess &shared();
    static void setShared(std::unique_ptr<CameraAccess> access);
};
