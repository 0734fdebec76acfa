#pragma once

#include "ScreenshotScene.h"

#include <QString>

class GenerateViewController;
class Window;

// The generate screen in the states worth looking at: a prompt typed, the size or the
// picture picker open, and the preset picker with and without presets.
QList<ScreenshotScene> generateScenes();

// The generate tab as it is after the first launch, with `prompt` typed when there is one.
GenerateViewController *showGenerate(Window &window, const QString &prompt = {});
