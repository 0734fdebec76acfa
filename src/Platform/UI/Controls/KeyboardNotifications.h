#pragma once

#include <QObject>
#include <QRect>
#include <optional>

// The phone tells a screen when its keyboard is about to rise, move or fall, so the
// screen can make room. The desktop has no on-screen keyboard: the Done bar that a text
// input shows while it is edited stands in for it and posts these.
class KeyboardNotifications : public QObject
{
    Q_OBJECT

public:
    // What a notification carries; the phone does not promise either value.
    struct Info
    {
        // Where the keyboard will stand, in the window's coordinates.
        std::optional<QRect> endFrame;
        // How long the keyboard takes to get there, in seconds.
        std::optional<double> animationDuration;
    };

    static KeyboardNotifications &shared();

signals:
    void willShow(const KeyboardNotifications::Info &info);
    void willHide(const KeyboardNotifications::Info &info);

private:
    KeyboardNotifications() = default;
};
