#pragma once

#include "Platform/UI/Window/Window.h"

#include <QPointer>

// Puts the first screen in the window: the tab bar once the first launch is done,
// else the start page in a navigation stack without a bar, and the tabs when the
// first launch ends. It lives as long as its window.
class AppRouter
{
public:
    explicit AppRouter(Window *window);

    Window *window() const { return m_window; }
    void start();
    // The end of the first launch: the tab bar, inside a navigation stack whose bar it hides.
    void showHomeAfterOnboarding();

private:
    QPointer<Window> m_window;
};
