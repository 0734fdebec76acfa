#pragma once

#include "ScreenshotScene.h"

// Scenes that show the list layer with placeholder cells: a strip of picker tiles, a
// two-column grid and a grouped settings table.
QList<ScreenshotScene> listDemoScenes();
