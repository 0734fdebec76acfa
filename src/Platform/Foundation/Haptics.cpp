/*
 * Keeps one shared Haptics, silent unless another is set, and turns a button's mode into feedback.
 */
#include "Haptics.h"

#include "SilentHaptics.h"

Haptics &Haptics::shared()
{
    return sharedInstanceOf<Haptics, SilentHaptics>().get();
}

void Haptics::setShared(std::unique_ptr<Haptics> haptics)
{
    sharedInstanceOf<Haptics, SilentHaptics>().replace(std::move(haptics));
}

void Haptics::play(HapticMode mode)
{
    switch (mode) {
    case HapticMode::none:
        break;
    case HapticMode::light:
        impactOccurred(ImpactStyle::light);
        break;
    // The heavy mode plays the success notification pattern rather than a heavy impact.
    case HapticMode::heavy:
        notificationOccurred(NotificationType::success);
        break;
    }
}
