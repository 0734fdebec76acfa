/*
 * Stands in for haptic feedback in tests, appending one text label per impact or notification to
 * the public played list, in call order.
 */
#pragma once

#include "Platform/Foundation/Haptics.h"

#include <QStringList>

// Records each feedback as "impact:light", "impact:heavy", "notification:success", ...
class RecordingHaptics : public Haptics
{
public:
    void impactOccurred(ImpactStyle style) override
    {
        // Looked up by the style's integer value, so each name's position must match that value.
        static const char *names[] = {"light", "medium", "heavy"};
        played << QStringLiteral("impact:") + QLatin1String(names[static_cast<int>(style)]);
    }

    void notificationOccurred(NotificationType type) override
    {
        static const char *names[] = {"success", "warning", "error"};
        played << QStringLiteral("notification:") + QLatin1String(names[static_cast<int>(type)]);
    }

    QStringList played;
};
