#pragma once

class HomeTabBarController;
class QVBoxLayout;
class Window;

// A column of views inside the window's safe area, with the phone's side insets.
QVBoxLayout *scenePage(Window &window);

// The app's tab bar as it is after the first launch, on the given tab.
HomeTabBarController *showHome(Window &window, int tab);
