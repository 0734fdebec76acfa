#pragma once

#include "ScreenshotScene.h"

// Scenes of the pop-up container over a screen of tiles: the preset list in a swipeable
// bottom sheet, and a card in the middle that fades in.
QList<ScreenshotScene> popupScenes();
