/*
 * Runs a text scan from a picture. The source sheet leads to the camera, after an access check, or
 * to the photo library. A picked picture is kept with its source and shown in the crop screen,
 * with this screen as its delegate. Once the crop screen has gone, the cropped picture is scaled
 * down and read on a worker under an overlay, and the non-blank lines reach didScanText() before
 * the scan is logged.
 */
#include "TextScannerViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Views/ProgressOverlayView.h"
#include "Localization/AppLanguage.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/ImageFitting.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/CameraAccess.h"
#include "Platform/Services/CameraPicker.h"
#include "Platform/Services/PhotoPicker.h"
#include "Platform/Services/TextRecognizer.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Window/Window.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TextScannerViewController::TextScannerViewController(QObject *parent)
    : BaseViewController(parent)
{}

TextScannerViewController::~TextScannerViewController() = default;

QString TextScannerViewController::rawValue(ImageSelectionSource source)
{
    // A value outside both cases falls through to an empty string.
    switch (source) {
    case ImageSelectionSource::library:
        return u"Library"_s;
    case ImageSelectionSource::camera:
        return u"Camera"_s;
    }
    return {};
}

void TextScannerViewController::showScanSourceSheet()
{
    auto *sheet = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
    // The sheet's actions may run after this screen is gone, so they hold a guarded pointer and do
    // nothing once it is null.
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
    // On a tablet the sheet needs an anchor: a zero-size rect centred horizontally,
    // sheetAnchorHeight above the bottom. A view 800 wide and 1000 high gives the point (400,
    // 700).
    if (const Window *shownIn = window(); shownIn && shownIn->profile().kind == DeviceProfile::Kind::tablet) {
        sheet->setPopoverAnchor(
            {view(), QRectF(QPointF(view()->width() * 0.5, view()->height() - sheetAnchorHeight), QSizeF())});
    }
    // Logged when the sheet is shown, whether or not a source is then chosen.
    AnalyticsManager::shared().logEvent(Event::textScanButtonClicked);
    present(sheet, true);
}

void TextScannerViewController::openCamera()
{
    CameraAccess::shared().requestAccess(this, [this](CameraAccess::Status status) {
        // Only a refusal stops here; every other status goes on to the camera picker.
        if (status == CameraAccess::Status::denied) {
            showCameraPermissionAlert();
            return;
        }
        // Without a camera the camera screen itself says there is none: no permission
        // would help there.
        CameraPicker::shared().present(
            *this, {localizedString(u"Cancel"_s), localizedString(u"scanText.noCamera"_s)},
            [this](const std::optional<QImage> &picture) {
                didPickImage(picture, ImageSelectionSource::camera);
            });
    });
}

void TextScannerViewController::showCameraPermissionAlert()
{
    auto *alert = new AlertController(QString(), localizedString(u"scanText.needPermission"_s),
                                      AlertController::Style::alert);
    const QPointer<TextScannerViewController> screen(this);
    // The one action besides Cancel leads to the app's settings page, where camera access can be
    // granted.
    alert->addAction(
        {localizedString(u"profile.screenTitle"_s), AlertController::ActionStyle::defaultStyle, [screen] {
             if (screen) {
                 screen->openAppSettings();
             }
         }});
    alert->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    present(alert, true);
}

void TextScannerViewController::openAppSettings()
{
    // The router's way to the settings page, which lies on the platform side: a screen
    // reaches nothing of the app above it.
    UrlOpener::shared().openAppSettings();
}

void TextScannerViewController::openPhotoLibrary()
{
    PhotoPicker::shared().present(*this, [this](const std::optional<QImage> &picture) {
        didPickImage(picture, ImageSelectionSource::library);
    });
}

void TextScannerViewController::didPickImage(const std::optional<QImage> &picture,
                                             ImageSelectionSource source)
{
    // An empty optional is a cancelled pick and ends the scan silently.
    if (!picture) {
        return;
    }
    // A picture that came back but is null could not be read, which is told to the user.
    if (picture->isNull()) {
        AlertHelpers::showSomethingWentWrong(*this);
        return;
    }
    auto *crop = new ImageCropViewController(m_croppingStyle, *picture,
                                             {localizedString(u"Cancel"_s), localizedString(u"Done"_s)});
    crop->setDelegate(this);
    // The source and the uncropped picture are stored before the crop screen appears, so the
    // analytics after reading know the source.
    m_imageSource = source;
    m_image = *picture;
    present(crop, true);
}

void TextScannerViewController::didCropToImage(ImageCropViewController &cropViewController,
                                               const QImage &picture, const QRect &)
{
    const QPointer<TextScannerViewController> screen(this);
    // Reading starts only once the crop screen has finished going, and not at all if this screen
    // was destroyed meanwhile.
    cropViewController.dismiss(true, [screen, picture] {
        if (screen) {
            screen->recognizeText(picture);
        }
    });
}

void TextScannerViewController::recognizeText(const QImage &picture)
{
    // Over the whole tab bar, so nothing else starts while the text is read.
    ViewController *host = tabBarController() ? static_cast<ViewController *>(tabBarController()) : this;
    // A fresh overlay replaces any earlier one held in the member.
    m_recognitionProgress = std::make_unique<ProgressOverlayView>();
    m_recognitionProgress->attach(host->view());
    m_recognitionProgress->show(m_recognitionProgress->loadingLabelText());
    runOnWorker(
        this,
        [picture, recognizer = TextRecognizer::shared(), language = AppLanguage::current().code()] {
            return recognizer->recognizeLines(
                ImageFitting::scaledDownToLongSide(picture, maximumRecognitionSide), language);
        },
        [this](const std::optional<QStringList> &lines) {
            // The overlay is hidden and then released, so the member is empty again before the
            // result is handled.
            m_recognitionProgress->hide();
            m_recognitionProgress.reset();
            handleRecognizedText(lines);
        });
}

void TextScannerViewController::handleRecognizedText(const std::optional<QStringList> &lines)
{
    // No result at all means the recognizer failed.
    if (!lines) {
        AlertHelpers::showSomethingWentWrong(*this);
        return;
    }
    QStringList read = *lines;
    // Lines of only whitespace are dropped, while kept lines keep their own spacing: {"Hello", "
    // ", "World"} becomes "Hello\nWorld".
    read.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    if (read.isEmpty()) {
        return;
    }
    didScanText(read.join(u'\n'));
    AnalyticsParameters properties;
    // The source goes into the event only when a pick has set it.
    if (m_imageSource) {
        properties.insert(u"Image Source"_s, rawValue(*m_imageSource));
    }
    AnalyticsManager::shared().logEvent(Event::textScanned, properties);
}
