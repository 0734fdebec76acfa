/*
 * Fills the copied-prompt toast model: the copy icon in the primary text colour, and a title
 * localized at construction.
 */
#include "PromptCopyTextInfo.h"

#include "Common/Extension/AppColors.h"
#include "Localization/Localization.h"

PromptCopyTextInfo::PromptCopyTextInfo()
    : InfoViewModelProtocol(false)
{
    imageName = QStringLiteral("copyText");
    imageTintColor = AppColors::primaryTextColor();
    title = localizedString(QStringLiteral("prompt.copied"));
}
