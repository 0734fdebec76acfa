#pragma once

#include "CallLog.h"
#include "Platform/Services/CameraAccess.h"

#include <QObject>

// A CameraAccess that answers as the test says, later, as the system's prompt answers,
// and not at all when the context is gone by then. Its calls go into CallLog.
class FakeCameraAccess : public CameraAccess
{
public:
    void requestAccess(QObject *context, Answer answer) override
    {
        CallLog::shared().append(QStringLiteral("cameraAccess.request"));
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer), status = status] { answer(status); }, Qt::QueuedConnection);
    }

    Status status = Status::granted;
};
