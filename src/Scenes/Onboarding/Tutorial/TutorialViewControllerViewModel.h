#pragma once

#include "OnboardingInstructionsModel.h"

#include <QList>

// The tutorial's pages: what to write, what to pick, where the results go.
class TutorialViewControllerViewModel
{
public:
    TutorialViewControllerViewModel();

    QList<OnboardingInstructionsModel> instructions;
};
