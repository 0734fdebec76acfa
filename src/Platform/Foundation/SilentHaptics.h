#pragma once

#include "Haptics.h"

// Desktops have no haptic engine: this records the feedback in the debug log and does nothing else.
class SilentHaptics : public Haptics
{
public:
    void impactOccurred(ImpactStyle style) override;
    void notificationOccurred(NotificationType type) override;
};
