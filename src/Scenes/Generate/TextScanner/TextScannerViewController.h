#pragma once

#include "Common/Base/BaseViewController.h"
#include "Platform/Services/ImageCropViewController.h"
#include "Platform/Services/ImageCropViewControllerDelegate.h"

#include <QImage>
#include <QStringList>
#include <memory>
#include <optional>

class ProgressOverlayView;

// A screen that reads text from a photo: the user picks a source in an action sheet
// (camera or photo library), takes or picks a picture, crops it, and the lines read
// from the cropped picture arrive at didScanText(), joined by line feeds. Reading runs
// on a worker thread under the loading overlay.
class TextScannerViewController : public BaseViewController, public ImageCropViewControllerDelegate
{
    Q_OBJECT

public:
    // Where the last picture came from.
    enum class ImageSelectionSource
    {
        library,
        camera
    };
    // "Library" or "Camera", as analytics receives it.
    static QString rawValue(ImageSelectionSource source);

    // A picture is read at most this long on its longer side: larger ones are scaled
    // down first, which reads a photo's page as well and much faster.
    static constexpr int maximumRecognitionSide = 4000;
    // On a tablet the source sheet points up at this height above the view's bottom.
    static constexpr qreal sheetAnchorHeight = 300;

    explicit TextScannerViewController(QObject *parent = nullptr);
    ~TextScannerViewController() override;

    // The source sheet: camera, photo library, cancel. Logs that the scan button was used.
    void showScanSourceSheet();
    // The camera, once access to it is granted (it says so itself when there is no camera);
    // the permission alert when access is refused.
    void openCamera();
    void openPhotoLibrary();

    ImageCropViewController::CroppingStyle croppingStyle() const { return m_croppingStyle; }
    // The last picture picked, and where it came from; empty until the first pick.
    const QImage &image() const { return m_image; }
    std::optional<ImageSelectionSource> imageSource() const { return m_imageSource; }

    // The crop screen's Done: it goes, and the cropped picture is read.
    void didCropToImage(ImageCropViewController &cropViewController, const QImage &picture,
                        const QRect &cropRect) override;

protected:
    // Receives each non-empty scanned text, on the GUI thread; by default nothing is
    // done with it.
    virtual void didScanText(const QString &text) { Q_UNUSED(text); }

private:
    void showCameraPermissionAlert();
    void openAppSettings();
    // A picture from either source goes to the crop screen; none (cancelled) ends the
    // scan, and one that cannot be read says so.
    void didPickImage(const std::optional<QImage> &picture, ImageSelectionSource source);
    void recognizeText(const QImage &picture);
    // Lines that are all empty, or none, change nothing; a recognizer that failed says so.
    void handleRecognizedText(const std::optional<QStringList> &lines);

    ImageCropViewController::CroppingStyle m_croppingStyle =
        ImageCropViewController::CroppingStyle::defaultStyle;
    QImage m_image;
    std::optional<ImageSelectionSource> m_imageSource;
    std::unique_ptr<ProgressOverlayView> m_recognitionProgress;
};
