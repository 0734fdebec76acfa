#include "TutorialViewControllerViewModel.h"

#include "Localization/Localization.h"

TutorialViewControllerViewModel::TutorialViewControllerViewModel()
{
    for (int page = 0; page < 3; ++page) {
        // The keys are spelled as the string tables have them.
        instructions.append({QStringLiteral("tutorialStep%1").arg(page + 1),
                             localizedString(QStringLiteral("OnboardingInstuctionsHeader%1").arg(page)),
                             localizedString(QStringLiteral("OnboardingInstuctionsText%1").arg(page))});
    }
}
