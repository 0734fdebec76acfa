#pragma once

#include "ScreenshotScene.h"

// The My Collection tab: empty, with a few artworks of different canvases, full, and with
// an artwork's more sheet and delete confirmation.
QList<ScreenshotScene> collectionScenes();
