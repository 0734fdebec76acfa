#include "MultimediaCameraAccess.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QMetaObject>

void MultimediaCameraAccess::requestAccess(QObject *context, Answer answer)
{
    const bool granted = !QMediaDevices::videoInputs().isEmpty();
    // Answered later, as a permission prompt is, never from inside the request.
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer), granted] { answer(granted); }, Qt::QueuedConnection);
}
