#pragma once

#include "ScreenshotScene.h"

// Scenes that show the interface layer itself: navigation, sheets, alerts and tabs
// with plain placeholder screens.
QList<ScreenshotScene> demoScenes();
