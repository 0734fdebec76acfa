/*
 * Presents the platform share sheet for a picture with localized texts. When the user picks the
 * save-to-file activity, it shows the save-success info toast over the same screen.
 */
#include "ScreenShareSheet.h"

#include "Common/Views/InfoView.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "ScreenToast.h"
#include "ShareSheetTexts.h"

#include <QPointer>

void ScreenHelpers::presentShareSheet(ViewController &screen, const QImage &image)
{
    ShareSheet::shared().share(screen, image, ShareSheetTexts::localized(),
                               [shown = QPointer<ViewController>(&screen)](ShareSheet::Activity activity) {
                                   // The screen is held through a QPointer, so if it is destroyed
                                   // before the sheet reports, no toast is shown.
                                   if (shown && activity == ShareSheet::Activity::saveToFile) {
                                       showToast(*shown, new InfoView(nullptr, SaveSuccessTextInfo()));
                                   }
                               });
}
