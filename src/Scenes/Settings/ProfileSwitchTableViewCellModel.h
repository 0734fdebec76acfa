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
    // Reads the value the switch stands for as it is stored now, each time the row is
    // filled: the table is built once, and the value changes under it. Empty for a row
    // that shows isOn as it was built.
    std::function<bool()> readIsOn;
};
