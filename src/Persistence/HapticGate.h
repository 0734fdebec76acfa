#pragma once

#include "AppSettings.h"
#include "Platform/Foundation/Haptics.h"

#include <utility>

// Plays the mode's feedback while haptics are on, then always runs the action and
// returns what it returns.
template <typename Action>
decltype(auto) performWithHaptic(HapticMode mode, Action &&action)
{
    if (AppSettings::shared().enableHaptics()) {
        Haptics::shared().play(mode);
    }
    return std::forward<Action>(action)();
}
