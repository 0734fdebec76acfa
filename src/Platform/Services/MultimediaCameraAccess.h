#pragma once

#include "CameraAccess.h"

// Linux asks no permission for a camera: there is none when Qt Multimedia lists no
// video input, and access is what the user allowed on the app's settings page (allowed
// until the user turns it off).
class MultimediaCameraAccess : public CameraAccess
{
public:
    // Whether a camera is there; Qt Multimedia's list of video inputs unless a test says.
    using CameraPresence = std::function<bool()>;

    explicit MultimediaCameraAccess(CameraPresence hasCamera = {});

    void requestAccess(QObject *context, Answer answer) override;

private:
    CameraPresence m_hasCamera;
};
