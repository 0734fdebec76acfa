#pragma once

#include <QString>

// One page of the tutorial.
struct OnboardingInstructionsModel
{
    QString imageName;
    QString title;       // localized
    QString description; // localized
};
