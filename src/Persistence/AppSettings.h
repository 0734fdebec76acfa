#pragma once

#include "WrappedDefault.h"

#include <QObject>

// The two settings the app keeps as plain defaults: whether the first-launch pages
// are done, and whether haptic feedback is on. Readers ask when they need a value.
class AppSettings : public QObject
{
    Q_OBJECT

public:
    static AppSettings &shared();

    bool hasCompletedOnboarding() const { return _hasCompletedOnboarding.wrappedValue(); }
    void setHasCompletedOnboarding(bool value);
    bool enableHaptics() const { return _enableHaptics.wrappedValue(); }
    void setEnableHaptics(bool value);

    const ValuePublisher<bool> &hasCompletedOnboardingPublisher() const
    {
        return _hasCompletedOnboarding.projectedValue();
    }
    const ValuePublisher<bool> &enableHapticsPublisher() const { return _enableHaptics.projectedValue(); }

signals:
    // Sent before a setting changes.
    void objectWillChange();

private:
    AppSettings();

    WrappedDefault<bool> _hasCompletedOnboarding;
    WrappedDefault<bool> _enableHaptics;
};
