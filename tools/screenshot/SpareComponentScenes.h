#pragma once

#include "ScreenshotScene.h"

// The components no screen uses yet: the chat input bar in its states, the spare
// controls side by side, and the template screen.
QList<ScreenshotScene> spareComponentScenes();
