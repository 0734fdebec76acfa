#pragma once

#include "ScreenshotScene.h"

// The settings screen as the generate screen opens it: at the top with haptics on and
// off, and scrolled to the footer with the version and the maker's logo.
QList<ScreenshotScene> settingsScenes();
