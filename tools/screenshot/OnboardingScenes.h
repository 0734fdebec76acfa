#pragma once

#include "ScreenshotScene.h"

// The first launch: the start page, the tutorial's pages and the loading screen mid-count.
QList<ScreenshotScene> onboardingScenes();
