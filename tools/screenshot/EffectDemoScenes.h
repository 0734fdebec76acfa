#pragma once

#include "ScreenshotScene.h"

// Scenes that show the effects layer: the loading overlay over a screen, a frosted
// toast over a colourful picture, and a frame of a vector animation.
QList<ScreenshotScene> effectDemoScenes();
