#pragma once

#include "SharedInstance.h"

// The phone's haptic feedback: impacts of a strength, and notification patterns.
class Haptics
{
public:
    enum class ImpactStyle
    {
        light,
        medium,
        heavy
    };
    enum class NotificationType
    {
        success,
        warning,
        error
    };

    virtual ~Haptics() = default;
    virtual void impactOccurred(ImpactStyle style) = 0;
    virtual void notificationOccurred(NotificationType type) = 0;

    static Haptics &shared();
    // For tests: a recording fake in place of the device's (nullptr restores it).
    static void setShared(std::unique_ptr<Haptics> haptics);
};
