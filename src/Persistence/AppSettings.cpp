/*
 * Gives the app one shared settings object holding two stored booleans; each setter signals
 * objectWillChange before storing the new value.
 */
#include "AppSettings.h"

AppSettings::AppSettings()
    : _hasCompletedOnboarding(false, QStringLiteral("hasCompletedOnboarding"))
    , _enableHaptics(true, QStringLiteral("enableHaptics"))
{}

AppSettings &AppSettings::shared()
{
    // A function-local static, built on the first call; the private constructor leaves this as the
    // only instance.
    static AppSettings settings;
    return settings;
}

void AppSettings::setHasCompletedOnboarding(bool value)
{
    // Sent first, so listeners still read the old value.
    emit objectWillChange();
    _hasCompletedOnboarding.setWrappedValue(value);
}

void AppSettings::setEnableHaptics(bool value)
{
    emit objectWillChange();
    _enableHaptics.setWrappedValue(value);
}
