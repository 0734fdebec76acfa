/*
 * Builds the crop screen and turns its two buttons into outcomes. loadView makes a CropAreaView
 * sized to the full picture, starts scaling a preview on a worker, and pins the area above a bar
 * that holds Cancel and Done. Done and Cancel share m_finished, so whichever runs first wins and
 * every later tap does nothing; goBack is routed through cancel.
 */
#include "ImageCropViewController.h"

#include "MediaScreenControls.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/ViewPalette.h"

namespace {

// The bar below the picture and the room at its sides.
constexpr qreal barHeight = 64;
constexpr qreal barInset = 20;
// The copy of the picture that is drawn: a tablet's screen is at most this long.
constexpr int previewSide = 2048;

} // namespace

ImageCropViewController::ImageCropViewController(CroppingStyle croppingStyle, const QImage &picture,
                                                 Texts texts)
    : m_croppingStyle(croppingStyle)
    , m_picture(picture)
    , m_texts(std::move(texts))
{
    setModalPresentationStyle(PresentationStyle::fullScreen);
}

ImageCropViewController::Look &ImageCropViewController::look()
{
    // One Look serves every crop screen, and loadView reads it once, so colours must be set before
    // the view is loaded.
    static Look shared;
    return shared;
}

QWidget *ImageCropViewController::loadView()
{
    const Look &look = this->look();
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("imageCrop"));
    ViewPalette::setBackgroundColor(view, look.background);

    // The area gets the original's size, not the preview's, so cropRect comes back in the
    // original's pixels and can be cut straight out of m_picture.
    m_cropArea = new CropAreaView(m_picture.size(), view);
    // A photo is too large to scale down at every paint, and too large to scale on the
    // GUI thread at all.
    runOnWorker(
        m_cropArea,
        [picture = m_picture] {
            // A 4000×3000 photo comes out 2048×1536; a smaller picture is scaled up until its long
            // side is 2048.
            return picture.scaled(QSize(previewSide, previewSide), Qt::KeepAspectRatio,
                                  Qt::SmoothTransformation);
        },
        [area = m_cropArea](const QImage &preview) { area->setPreview(preview); });

    Button *cancel = MediaScreenControls::textButton(view, QStringLiteral("cropCancelButton"), m_texts.cancel,
                                                     look.text, [this] { this->cancel(); });
    Button *done = MediaScreenControls::textButton(view, QStringLiteral("cropDoneButton"), m_texts.done,
                                                   look.doneText, [this] { this->done(); });

    auto *layout = new AnchorLayout(view);
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    // The area ends barHeight above the safe area's bottom, which leaves a 64-point bar below it
    // for the buttons.
    layout->pin(m_cropArea)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::safeArea().bottom - barHeight);
    // Both buttons are centred 32 points above the safe bottom, the middle of the bar, and sit 20
    // points in from their edges.
    layout->pin(cancel)
        .leading(Anchor::parent().leading + barInset)
        .centerY(Anchor::safeArea().bottom - barHeight / 2);
    layout->pin(done)
        .trailing(Anchor::parent().trailing - barInset)
        .centerY(Anchor::safeArea().bottom - barHeight / 2);
    return view;
}

void ImageCropViewController::done()
{
    // A Done before the view is loaded, or after the area is gone, does nothing; so does a second
    // Done, or a Done after Cancel.
    if (m_finished || !m_cropArea) {
        return;
    }
    // Set before the worker starts, so taps during the copy are ignored.
    m_finished = true;
    const QRect rect = m_cropArea->cropRect();
    // While the rectangle is still the whole picture, the original is handed on as it is, with no
    // copy made.
    runOnWorker(
        this, [picture = m_picture, rect] { return rect == picture.rect() ? picture : picture.copy(rect); },
        [this, rect](const QImage &cropped) {
            // With no delegate set, or none left by now, the cropped picture is dropped.
            if (ImageCropViewControllerDelegate *delegate = m_delegate.get()) {
                delegate->didCropToImage(*this, cropped, rect);
            }
        });
}

void ImageCropViewController::cancel()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Dismissed with animation; m_finished stays set, so Done can no longer start a crop from the
    // closing screen.
    dismiss(true);
}

bool ImageCropViewController::goBack()
{
    // Going back counts as Cancel and reports true, even when the screen had already finished.
    cancel();
    return true;
}
