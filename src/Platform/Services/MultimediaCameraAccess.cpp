#include "MultimediaCameraAccess.h"

#include "Platform/Foundation/SystemSettingsChoices.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QMetaObject>

// An empty CameraPresence falls back to asking Qt Multimedia on every request, so a camera plugged
// in later counts.
MultimediaCameraAccess::MultimediaCameraAccess(CameraPresence hasCamera)
    : m_hasCamera(hasCamera ? std::move(hasCamera) : [] { return !QMediaDevices::videoInputs().isEmpty(); })
{}

void MultimediaCameraAccess::requestAccess(QObject *context, Answer answer)
{
    // The presence check comes first, so noCamera is the answer even when the settings page allows
    // the camera.
    const Status status = !m_hasCamera()                                ? Status::noCamera
                          : SystemSettingsChoices::read().cameraAllowed ? Status::granted
                                                                        : Status::denied;
    // Answered later, as a permission prompt is, never from inside the request.
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer), status] { answer(status); }, Qt::QueuedConnection);
}
