#pragma once

#include <QString>

class HomeTabBarController;
class QVBoxLayout;
class Window;

// A column of views inside the window's safe area, with the phone's side insets.
QVBoxLayout *scenePage(Window &window);

// The app's tab bar as it is after the first launch, on the given tab.
HomeTabBarController *showHome(Window &window, int tab);

// Lets queued steps run and what workers read or make (pictures, lists) come in.
void settle();

// Paints a picture of the prompt in the style into `folder` as a JPEG file and returns
// the file's name.
QString paintPicture(const QString &folder, const QString &prompt, const QString &style, int width,
                     int height);
