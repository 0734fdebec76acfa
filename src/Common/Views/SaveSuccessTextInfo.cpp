/*
 * Fills the saved-picture toast model: a bold tick in the primary text colour, and a title
 * localized at construction.
 */
#include "SaveSuccessTextInfo.h"

#include "Common/Extension/AppColors.h"
#include "Localization/Localization.h"

SaveSuccessTextInfo::SaveSuccessTextInfo()
    : InfoViewModelProtocol(false)
{
    imageName = QStringLiteral("boldTick");
    imageTintColor = AppColors::primaryTextColor();
    title = localizedString(QStringLiteral("image.savedToGallery"));
}
