#pragma once

#include "ScreenshotScene.h"

// The generate screen's inputs on their own: the prompt input (empty and holding a
// prompt) and the reference picture's strength slider.
QList<ScreenshotScene> generateInputScenes();
