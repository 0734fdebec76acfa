#pragma once

#include "ScreenshotScene.h"

// The shared status views over the app's screens: the copied-prompt and saved toasts,
// the loading overlay with its status text, and the empty state of a list.
QList<ScreenshotScene> toastScenes();
