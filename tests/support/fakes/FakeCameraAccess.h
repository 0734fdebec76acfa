#pragma once

#include "CallLog.h"
#include "Platform/Services/CameraAccess.h"

#include <QObject>

// A CameraAccess that grants or refuses as the test says, later, as the system's prompt
// answers, and not at all when the context is gone by then. Its calls go into CallLog.
class FakeCameraAccess : public CameraAccess
{
public:
    void requestAccess(QObject *context, Answer answer) override
    {
        CallLog::shared().append(QStringLiteral("cameraAccess.request"));
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer), granted = granted] { answer(granted); },
            Qt::QueuedConnection);
    }

    bool granted = true;
};
