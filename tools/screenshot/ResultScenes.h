#pragma once

#include "ScreenshotScene.h"

// The generation road as the user meets it: the loading overlay, the daily-limit alert,
// and the result page of both kinds with its delete confirmation.
QList<ScreenshotScene> resultScenes();
