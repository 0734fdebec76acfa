#pragma once

#include "SharedInstance.h"

// The feedback a button plays before its action: none, a light impact, or (for the
// main actions) a success notification.
enum class HapticMode
{
    none,
    light,
    heavy
};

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
    // The mode's feedback; whether haptics are on is the caller's to ask.
    void play(HapticMode mode);

    static Haptics &shared();
    // For tests: a recording fake in place of the device's (nullptr restores it).
    static void setShared(std::unique_ptr<Haptics> haptics);
};
