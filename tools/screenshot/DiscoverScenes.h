#pragma once

#include "ScreenshotScene.h"

// The discover tab: the gallery at the top and scrolled, the toast after copying a
// prompt, an example's page (a 4:5 and a 9:16 one), and the generate screen right after
// trying an example.
QList<ScreenshotScene> discoverScenes();
