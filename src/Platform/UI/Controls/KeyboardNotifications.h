#pragma once

#include <QObject>
#include <QRect>

// The phone tells a screen when its keyboard is about to rise or fall, so the screen
// can make room. The desktop has no on-screen keyboard and nothing in the app emits
// these; tests emit them to drive a screen that listens.
class KeyboardNotifications : public QObject
{
    Q_OBJECT

public:
    static KeyboardNotifications &shared();

signals:
    // frame: where the keyboard will stand, in the window's coordinates.
    void willShow(const QRect &frame);
    void willHide();

private:
    KeyboardNotifications() = default;
};
