#pragma once

#include "ScreenshotScene.h"

// Reading text from a photo: the source sheet, the permission alert, the camera without
// a camera, the crop screen, and the prompt after a real reading of a photographed note.
QList<ScreenshotScene> textScanScenes();
