#pragma once

#include "AppSettings.h"
#include "Platform/Foundation/Haptics.h"

#include <utility>

// The feedback a button plays before its action: none, a light impact, or (for the
// main actions) a success notification.
enum class HapticMode
{
    none,
    light,
    heavy
};

// Plays the mode's feedback while haptics are on, then always runs the action and
// returns what it returns.
template <typename Action>
decltype(auto) performWithHaptic(HapticMode mode, Action &&action)
{
    if (mode != HapticMode::none && AppSettings::shared().enableHaptics()) {
        if (mode == HapticMode::light) {
            Haptics::shared().impactOccurred(Haptics::ImpactStyle::light);
        } else {
            Haptics::shared().notificationOccurred(Haptics::NotificationType::success);
        }
    }
    return std::forward<Action>(action)();
}
