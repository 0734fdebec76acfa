/*
 * Logs each feedback as its enum number at debug level, which this category hides unless it is
 * turned on.
 */
#include "SilentHaptics.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(hapticsLog, "vesk.haptics", QtWarningMsg)

void SilentHaptics::impactOccurred(ImpactStyle style)
{
    qCDebug(hapticsLog) << "impact" << static_cast<int>(style);
}

void SilentHaptics::notificationOccurred(NotificationType type)
{
    qCDebug(hapticsLog) << "notification" << static_cast<int>(type);
}
