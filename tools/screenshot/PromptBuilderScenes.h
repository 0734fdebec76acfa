#pragma once

#include "ScreenshotScene.h"

// The prompt builder's parts: the chip editor empty, with a few chips, with many that
// wrap and with one too long for a row, and the suggestion pictures.
QList<ScreenshotScene> promptBuilderScenes();
