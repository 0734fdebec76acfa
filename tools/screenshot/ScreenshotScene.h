#pragma once

#include <QList>
#include <QString>
#include <functional>

class Window;

// One state of the app to picture: it builds its screens into a window that is already
// set up for the device and language of the shot.
struct ScreenshotScene
{
    QString name;
    std::function<void(Window &window)> build;
};
