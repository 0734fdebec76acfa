#pragma once

#include "CameraAccess.h"

// Linux asks no permission for a camera: access is granted when Qt Multimedia lists a
// video input, and refused when there is none to take pictures with.
class MultimediaCameraAccess : public CameraAccess
{
public:
    void requestAccess(QObject *context, Answer answer) override;
};
