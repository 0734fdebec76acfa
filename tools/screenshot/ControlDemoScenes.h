#pragma once

#include "ScreenshotScene.h"

// Scenes that show the controls on their own: text inputs, sliders, switches and
// image views, in the app's dark look.
QList<ScreenshotScene> controlDemoScenes();
