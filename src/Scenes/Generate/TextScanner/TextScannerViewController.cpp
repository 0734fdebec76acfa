#include "TextScannerViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Analytics/Localization.h"
#include "Common/Extension/AlertHelpers.h"
#include "Platform/UI/Controllers/AlertController.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void TextScannerViewController::showScanSourceSheet()
{
    auto *sheet = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
    const QPointer<TextScannerViewController> screen(this);
    sheet->addAction(
        {localizedString(u"scanText.camera"_s), AlertController::ActionStyle::defaultStyle, [screen] {
             if (screen) {
                 screen->openCamera();
             }
         }});
    sheet->addAction(
        {localizedString(u"scanText.photoLibrary"_s), AlertController::ActionStyle::defaultStyle, [screen] {
             if (screen) {
                 screen->openPhotoLibrary();
             }
         }});
    sheet->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    AnalyticsManager::shared().logEvent(Event::textScanButtonClicked);
    present(sheet, true);
}

void TextScannerViewController::openCamera()
{
    showScanningUnavailable();
}

void TextScannerViewController::openPhotoLibrary()
{
    showScanningUnavailable();
}

void TextScannerViewController::showScanningUnavailable()
{
    AlertHelpers::showAlert(*this, localizedString(u"request.error.somethingWentWrong"_s));
}
