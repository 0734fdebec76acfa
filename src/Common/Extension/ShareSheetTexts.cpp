/*
 * Fills the share sheet's text set from the localization table. The warning title and OK label
 * come from AlertHelpers, so the failure alert reads like the app's other alerts.
 */
#include "ShareSheetTexts.h"

#include "AlertHelpers.h"
#include "Localization/Localization.h"

using namespace Qt::StringLiterals;

ShareSheet::Texts ShareSheetTexts::localized()
{
    // Designated initializers must follow the member order of ShareSheet::Texts, or the code does
    // not compile.
    return {
        .copyPicture = localizedString(u"shareSheet.copyPicture"_s),
        .copy = localizedString(u"shareSheet.copy"_s),
        .saveAs = localizedString(u"shareSheet.saveAs"_s),
        .cancel = localizedString(u"Cancel"_s),
        .replaceQuestion = localizedString(u"shareSheet.replaceQuestion"_s),
        .replace = localizedString(u"shareSheet.replace"_s),
        .failureTitle = AlertHelpers::warningTitle(),
        .failureMessage = localizedString(u"savePicture.failed"_s),
        .ok = AlertHelpers::okTitle(),
    };
}
