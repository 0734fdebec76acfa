#include "SaveSuccessTextInfo.h"

#include "Analytics/Localization.h"
#include "Common/Extension/AppColors.h"

SaveSuccessTextInfo::SaveSuccessTextInfo()
    : InfoViewModelProtocol(false)
{
    imageName = QStringLiteral("boldTick");
    imageTintColor = AppColors::primaryTextColor();
    title = localizedString(QStringLiteral("image.savedToGallery"));
}
