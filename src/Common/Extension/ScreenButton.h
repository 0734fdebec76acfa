#pragma once

#include <functional>

class Button;
class QObject;
class QString;

namespace ScreenHelpers {

// A screen's button: its action plays the strong haptic, runs only while `screen` lives
// (the button holds it weakly) and the button shrinks and fades while pressed.
Button *makeButton(const QObject *screen, std::function<void()> action);

// Such a button showing only the named picture, `side` points square; its object name is
// the picture's name followed by "Button".
Button *makeImageButton(const QObject *screen, const QString &imageName, int side,
                        std::function<void()> action);

} // namespace ScreenHelpers
