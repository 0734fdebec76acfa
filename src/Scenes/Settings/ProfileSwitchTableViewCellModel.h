#pragma once

#include <QString>
#include <functional>

// What a switch row of the settings shows, and what flipping it does.
struct ProfileSwitchTableViewCellModel
{
    // Runs each time the user flips the switch. It is not told the new position, so it
    // finds the state it changes itself.
    std::function<void()> action;
    QString title;
    bool isOn = false;
    // Empty for none: the row keeps the icon it shows.
    QString leftIconName;
};
