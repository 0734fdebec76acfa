/*
 * The reference-picture picker, built on ExpandableBoxView. Its body is two rows inset like the
 * box's row: a tappable image area and a strength slider. The image area shows an upload prompt,
 * or the chosen picture with a clear button. Tapping the area tells the delegate. setImage records
 * a file, decodes it on a worker and, after pictureSettleDelay, shows the clear button and
 * refreshes the slider. The slider stores the strength in m_inputData as a fraction and sets the
 * picture's opacity to match. showOpening sizes and fades both rows with the box. The slider stays
 * dimmed and ignores input unless the box is open and a picture is chosen.
 */
#include "ExpandableImagePickerView.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/ReadWhenFree.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "SliderComponentView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A body part 24 points in from each side of the box, as the row is.
QHBoxLayout *insetRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(ExpandableBoxView::rowInset, 0, ExpandableBoxView::rowInset, 0);
    row->addWidget(widget);
    return row;
}

} // namespace

ExpandableImagePickerView::ExpandableImagePickerView(const ExpandableImagePickerInputData &inputData,
                                                     QWidget *parent)
    : ExpandableBoxView(inputData.title, localizedString(QStringLiteral("imagePicker.optional")), parent)
    , m_inputData(inputData)
    , m_imagePickerContentView(new Button)
    , m_selectedImageView(new ImageView(m_imagePickerContentView))
    , m_uploadButton(new Button(m_imagePickerContentView))
    , m_clearButton(new Button(m_imagePickerContentView))
    , m_sliderComponent(nullptr)
{
    setObjectName(QStringLiteral("expandableImagePickerView"));

    // The image area is one big tap target without the press animation.
    m_imagePickerContentView->setObjectName(QStringLiteral("imagePickerArea"));
    m_imagePickerContentView->setPressAnimated(false);
    m_imagePickerContentView->setBackgroundColor(
        AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), 0.05));
    m_imagePickerContentView->setCornerRadius(imageAreaCornerRadius);
    m_imagePickerContentView->setAction([this] { didTapImagePicker(); });

    const QColor uploadColor = AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), 0.4);
    m_uploadButton->setObjectName(QStringLiteral("uploadButton"));
    m_uploadButton->setImage(ImageAssets::image(QStringLiteral("Send"), QSize(20, 20), devicePixelRatioF()));
    m_uploadButton->setTitle(localizedString(QStringLiteral("imagePicker.upload")));
    m_uploadButton->setTintColor(uploadColor);
    m_uploadButton->setTitleColor(uploadColor);
    m_uploadButton->setFont(AppFonts::medium(14));
    m_uploadButton->setImageTitleSpacing(uploadIconSpacing);
    // The upload button is only a label inside the area: it ignores the mouse, so a tap on it
    // reaches the area's action.
    m_uploadButton->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_selectedImageView->setObjectName(QStringLiteral("selectedImageView"));
    m_selectedImageView->setContentMode(ImageView::ContentMode::aspectFit);
    // The picture's opacity equals the strength, 0.35 by default.
    m_selectedImageView->setOpacity(m_inputData.imageStrenght);
    m_selectedImageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_clearButton->setObjectName(QStringLiteral("clearImageButton"));
    m_clearButton->setImage(
        ImageAssets::image(QStringLiteral("clearText"), QSize(24, 24), devicePixelRatioF()));
    m_clearButton->setTintColor(AppColors::primaryTextColor());
    // The clear button takes its own taps, so pressing it clears the picture without going through
    // the area's action.
    m_clearButton->setAction([this] { clearImagePicker(); });
    // Hidden until a picture has been set.
    m_clearButton->hide();

    auto *areaLayout = new AnchorLayout(m_imagePickerContentView);
    // The picture fills the area, the upload prompt sits in its centre, and the clear button sits
    // clearButtonInset in from the bottom trailing corner.
    areaLayout->pin(m_selectedImageView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    areaLayout->pin(m_uploadButton).centerX(Anchor::parent().centerX).centerY(Anchor::parent().centerY);
    areaLayout->pin(m_clearButton)
        .width(clearButtonSide)
        .height(clearButtonSide)
        .bottom(Anchor::parent().bottom - clearButtonInset)
        .trailing(Anchor::parent().trailing - clearButtonInset);

    // The strength is shown as a percentage: 0.35 becomes 35, on a 5 to 95 range in steps of 5.
    const float percent = m_inputData.imageStrenght * 100.0F;
    m_sliderComponent = new SliderComponentView(
        {localizedString(QStringLiteral("imagePicker.imageStrength")), percent, 5.0F, 95.0F, 5});
    m_sliderComponent->setDelegate(this);

    contentStack()->addLayout(insetRow(m_imagePickerContentView));
    contentStack()->addLayout(insetRow(m_sliderComponent));
    // Starts collapsed. This runs after the slider exists, because this override touches it.
    showOpening(0.0);
}

void ExpandableImagePickerView::setImage(const QUrl &url)
{
    // The file is stored first, so the delayed step below sees the current choice.
    m_inputData.imageURL = url;
    m_uploadButton->hide();
    // Decoded on a worker; a picture read for a choice made since (the same file, picked
    // again) never shows.
    m_selectedImageView->setImage(QImage());
    // Every read and every clear advances this counter; a decode finishing later shows only if its
    // number is still the latest.
    const quint64 reading = ++m_pictureReading;
    // The worker gets only the local file path, copied into the closure.
    whenFinished(this, readWhenFree(this, [path = url.toLocalFile()] { return PictureReader::read(path); }),
                 [this, reading](const QImage &picture) {
                     // After two quick picks the reads are numbered 1 and 2. The first result
                     // arrives with 1, which is not 2, and is dropped.
                     if (reading == m_pictureReading) {
                         m_selectedImageView->setImage(picture);
                     }
                 });
    // After the delay, the current file is checked again, so a clear made in the meantime leaves
    // the clear button hidden and the slider inert.
    Animator::shared().after(pictureSettleDelay, this, [this] {
        const bool hasPicture = m_inputData.imageURL.has_value();
        m_clearButton->setEnabled(hasPicture);
        m_clearButton->setVisible(hasPicture);
        updateSliderState();
    });
    // Logged on every setImage call, including the same file picked again.
    AnalyticsManager::shared().logEvent(Event::initImageSelected);
}

void ExpandableImagePickerView::clearImagePicker()
{
    m_inputData.imageURL.reset();
    // The counter is advanced so that a decode still running for the cleared file never shows.
    ++m_pictureReading;
    m_selectedImageView->setImage(QImage());
    m_clearButton->setEnabled(false);
    m_clearButton->hide();
    m_uploadButton->show();
    updateSliderState();
}

void ExpandableImagePickerView::didTapImagePicker()
{
    // Only a delegate that is present is told.
    if (auto *delegate = m_delegate.get()) {
        delegate->didTapUploadImage();
    }
}

void ExpandableImagePickerView::didChangeValue(float value)
{
    // The slider reports a percentage; 50 becomes a strength of 0.5.
    m_inputData.imageStrenght = value / 100.0F;
    m_selectedImageView->setOpacity(m_inputData.imageStrenght);
}

qreal ExpandableImagePickerView::sliderAlpha() const
{
    // Fully lit only when the box is open and a picture is chosen; otherwise inertSliderAlpha.
    return isExpanded() && m_inputData.imageURL ? 1.0 : inertSliderAlpha;
}

void ExpandableImagePickerView::updateSliderState()
{
    // Multiplied by openness so the slider fades with the box. With a picture chosen and the box
    // half open, the alpha is 0.5.
    ViewAnimation::setAlpha(m_sliderComponent, sliderAlpha() * openness());
    // Input is blocked whenever sliderAlpha() is below 1.
    m_sliderComponent->setAttribute(Qt::WA_TransparentForMouseEvents, sliderAlpha() < 1.0);
}

void ExpandableImagePickerView::showOpening(qreal openness)
{
    ExpandableBoxView::showOpening(openness);
    const bool shown = openness > 0.0;
    m_imagePickerContentView->setFixedHeight(
        qRound(imageAreaHeight * LayoutConstants::layoutScaleDouble() * openness));
    m_imagePickerContentView->setVisible(shown);
    ViewAnimation::setAlpha(m_imagePickerContentView, openness);
    m_sliderComponent->setFixedHeight(qRound(sliderHeight * openness));
    m_sliderComponent->setVisible(shown);
    // isExpanded() flips as the toggle starts, so while closing the slider drops to the inert
    // alpha at once and then fades out with the box.
    updateSliderState();
}

bool ExpandableImagePickerView::isInsideBody(const QPoint &point) const
{
    // The clear button lies inside the image area, so a press on it counts as body too and does
    // not toggle the box.
    for (const QWidget *part :
         {static_cast<QWidget *>(m_imagePickerContentView), static_cast<QWidget *>(m_sliderComponent)}) {
        if (part->isVisible() && part->geometry().contains(point)) {
            return true;
        }
    }
    return false;
}

void ExpandableImagePickerView::expansionChanged(bool isExpanded)
{
    // Only a delegate that is present is told.
    if (auto *delegate = m_delegate.get()) {
        delegate->didChangeExpansion(isExpanded);
    }
}
