#include "PromptCopyTextInfo.h"

#include "Analytics/Localization.h"
#include "Common/Extension/AppColors.h"

PromptCopyTextInfo::PromptCopyTextInfo()
    : InfoViewModelProtocol(false)
{
    imageName = QStringLiteral("copyText");
    imageTintColor = AppColors::primaryTextColor();
    title = localizedString(QStringLiteral("prompt.copied"));
}
