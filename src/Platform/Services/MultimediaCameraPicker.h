#pragma once

#include "CameraPicker.h"

// Takes the picture with the camera screen inside the window, on Qt Multimedia.
class MultimediaCameraPicker : public CameraPicker
{
public:
    void present(ViewController &presenter, const Texts &texts, Completion completion) override;
};
