#pragma once

class QVBoxLayout;
class Window;

// A column of views inside the window's safe area, with the phone's side insets.
QVBoxLayout *scenePage(Window &window);
