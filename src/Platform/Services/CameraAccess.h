#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <functional>

class QObject;

// The system's camera permission: whether the app may take pictures with the camera.
class CameraAccess
{
public:
    using Answer = std::function<void(bool granted)>;

    virtual ~CameraAccess() = default;
    // Asks for access; the answer comes later, on the GUI thread, and not at all when
    // `context` is gone by then.
    virtual void requestAccess(QObject *context, Answer answer) = 0;

    static CameraAccess &shared();
    static void setShared(std::unique_ptr<CameraAccess> access);
};
