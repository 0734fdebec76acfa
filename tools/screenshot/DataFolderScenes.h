#pragma once

#include "ScreenshotScene.h"

// The alerts a start shows in place of the app when it cannot use its data folder, and the
// one the running app shows when it loses the folder's lock.
QList<ScreenshotScene> dataFolderScenes();
