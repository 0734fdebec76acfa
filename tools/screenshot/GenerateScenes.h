#pragma once

#include "ScreenshotScene.h"

// The generate screen in the states worth looking at: a prompt typed, the size or the
// picture picker open, and the preset picker with and without presets.
QList<ScreenshotScene> generateScenes();
