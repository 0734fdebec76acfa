#pragma once

#include "PhotoPicker.h"

// Picks a picture file with a file chooser inside the window, opened in the user's
// Pictures folder, and reads it on a worker thread.
class FilePhotoPicker : public PhotoPicker
{
public:
    void present(ViewController &presenter, Completion completion) override;
};
