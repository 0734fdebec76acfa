#pragma once

#include <QObject>
#include <memory>

class Window;

// Starts the app: makes the window and shows it.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    void didFinishLaunching();
    Window *window() const { return m_window.get(); }

private:
    std::unique_ptr<Window> m_window;
};
