/*
 * Lays out one discover card: the picture with side insets and rounded corners, then the prompt
 * and style labels, with the copy button to their right. configure stores the picture name, clears
 * the old picture and asks for the new one at the current width. resizeEvent asks again whenever
 * that width gives a different picture size. Each loader callback checks that the card still wants
 * that name and size before showing anything. pictureName, pictureSize and preloadPicture are
 * static, so the controller's preloads compute the same name and size as the card does.
 */
#include "DiscoverViewControllerCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/AssetImageLoader.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Records/StoredResponseModel.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The style line is quieter than the prompt.
constexpr qreal styleAlpha = 0.6;

// Both labels share the medium size 14 font and differ only in name and colour.
TruncatingLabel *makeLabel(const QString &name, const QColor &colour)
{
    auto *label = new TruncatingLabel;
    label->setObjectName(name);
    label->setFont(AppFonts::medium(14));
    label->setTextColor(colour);
    // On the left in an Arabic interface too, beside the copy button there.
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    // A long prompt ends in "…" within the card.
    label->setMinimumWidth(1);
    return label;
}

} // namespace

// The labels are built without a parent and end up in m_labelStackView once the vertical layout
// adds them.
DiscoverViewControllerCell::DiscoverViewControllerCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_resultImageView(new ImageView(this))
    , m_labelStackView(new QWidget(this))
    , m_promptLabel(makeLabel(u"promptLabel"_s, AppColors::primaryTextColor()))
    , m_styleLabel(
          makeLabel(u"styleLabel"_s, AppColors::withAlpha(AppColors::primaryTextColor(), styleAlpha)))
    , m_copyButton(new Button(this))
{
    m_resultImageView->setObjectName(u"resultImageView"_s);
    m_resultImageView->setContentMode(ImageView::ContentMode::aspectFill);
    // The rounded corners come from the box look, and the picture fills and is cropped to the box.
    m_resultImageView->setBoxLook({QColor(), pictureCornerRadius, 0.0, QColor()});

    auto *labels = new QVBoxLayout(m_labelStackView);
    labels->setContentsMargins(0, 0, 0, 0);
    // Spacing is truncated to whole points because QVBoxLayout takes an int.
    labels->setSpacing(int(labelSpacing));
    labels->addWidget(m_promptLabel);
    labels->addWidget(m_styleLabel);

    m_copyButton->setObjectName(u"copyButton"_s);
    m_copyButton->setFixedSize(int(copyButtonSide), int(copyButtonSide));
    // The icon is drawn for the button's fixed size at the cell's current device pixel ratio.
    m_copyButton->setImage(ImageAssets::image(u"copy"_s, m_copyButton->size(), devicePixelRatioF()));
    // Copying from a card plays no feedback, whatever the haptics setting.
    m_copyButton->setHapticMode(HapticMode::none);
    // Does nothing when the delegate has gone or was never set.
    m_copyButton->setAction([this] {
        if (DiscoverViewControllerCellDelegate *receiver = delegate.get()) {
            receiver->copyPrompt(*this);
        }
    });

    auto *layout = new AnchorLayout(this);
    // The picture's height is (card width − 2·sideInset) · pictureHeightPerWidth, the same formula
    // pictureSize uses, so a loaded picture fits its box exactly.
    layout->pin(m_resultImageView)
        .top(Anchor::parent().top + pictureTop)
        .leading(Anchor::parent().leading + sideInset)
        .trailing(Anchor::parent().trailing - sideInset)
        .height((Anchor::parent().width - 2 * sideInset) * pictureHeightPerWidth);
    // The labels end where the copy button's room begins, 24 points before it.
    layout->pin(m_labelStackView)
        .top(Anchor::of(m_resultImageView).bottom + labelsTop)
        .leading(Anchor::parent().leading + sideInset)
        .trailing(Anchor::parent().trailing - sideInset - copyButtonSide - sideInset);
    // Centred on the labels block, so it stays beside the text lines whatever their height.
    layout->pin(m_copyButton)
        .trailing(Anchor::parent().trailing - sideInset)
        .centerY(Anchor::of(m_labelStackView).centerY)
        .width(copyButtonSide)
        .height(copyButtonSide);
}

void DiscoverViewControllerCell::configure(const StoredResponseModel &result, const QString &prompt,
                                           const QString &style)
{
    // Set before loadPicture, which reads it, and before any older callback returns, so that
    // callback sees the new name and drops its picture.
    m_imageName = pictureName(result);
    // Cleared first, so a reused card does not show the previous example while the new picture
    // loads.
    m_resultImageView->setImage({});
    loadPicture();
    m_promptLabel->setText(prompt);
    m_styleLabel->setText(style);
}

void DiscoverViewControllerCell::resizeEvent(QResizeEvent *event)
{
    CollectionViewCell::resizeEvent(event);
    // A card first shown gets a resize too: it has asked for its picture at this width.
    if (pictureSize(event->size().width()) != m_pictureSize) {
        loadPicture();
    }
}

QString DiscoverViewControllerCell::pictureName(const StoredResponseModel &result)
{
    // Only the first artifact is shown. With no artifacts the name is empty and nothing is loaded.
    return result.artifacts.isEmpty() ? QString() : result.artifacts.first().imageName;
}

QSize DiscoverViewControllerCell::pictureSize(qreal cardWidth)
{
    // The height is taken from the unrounded width, then each side is rounded on its own. A card
    // narrower than both insets gives a negative, empty size.
    const qreal pictureWidth = cardWidth - 2 * sideInset;
    return {qRound(pictureWidth), qRound(pictureWidth * pictureHeightPerWidth)};
}

void DiscoverViewControllerCell::preloadPicture(const StoredResponseModel &result, qreal cardWidth,
                                                qreal devicePixelRatio, QObject *context)
{
    const QString name = pictureName(result);
    const QSize size = pictureSize(cardWidth);
    // An empty name or an empty size sends no request.
    if (!name.isEmpty() && !size.isEmpty()) {
        // The loader keeps the picture; the card takes it from there.
        AssetImageLoader::load(context, name, size, devicePixelRatio, [](const QImage &) {});
    }
}

void DiscoverViewControllerCell::loadPicture()
{
    // Before the first layout the width is 0, which gives an empty size. The later resize then
    // does the load.
    const QSize size = pictureSize(width());
    // Recorded even when nothing is loaded, so resizeEvent and the callback compare against the
    // latest request.
    m_pictureSize = size;
    if (m_imageName.isEmpty() || size.isEmpty()) {
        return;
    }
    // The callback captures the name and size of this request, so that answers to older requests
    // can be told apart.
    AssetImageLoader::load(this, m_imageName, size, devicePixelRatioF(),
                           [this, name = m_imageName, size](const QImage &picture) {
                               // A card reused meanwhile shows another example, and one
                               // resized meanwhile has asked for another size.
                               if (name == m_imageName && size == m_pictureSize) {
                                   // Reached only when this request is still the card's latest
                                   // one, for the same example at the same size.
                                   m_resultImageView->setImage(picture);
                               }
                           });
}
