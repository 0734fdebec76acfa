/*
 * Builds one grid cell from four child views pinned by an AnchorLayout: a square picture, a
 * one-line title below it, and a more button with a dark disc centred under it. configure() and
 * setPicture() only swap content, so the owner can set the picture later when its thumbnail
 * arrives; prepareForReuse() clears both the content and the delegate.
 */
#include "MyCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

MyCollectionViewCell::MyCollectionViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_videoCoverImageView(new ImageView(this))
    , m_profileTitleLabel(new TruncatingLabel(this))
    , m_darkLayer(new BoxView({AppColors::withAlpha(AppColors::lightBlackDarkBlack(), darkLayerAlpha),
                               darkLayerSide / 2, 0.0, QColor()},
                              this))
    , m_moreButton(new Button(this))
{
    m_videoCoverImageView->setObjectName(u"videoCoverImageView"_s);
    m_videoCoverImageView->setContentMode(ImageView::ContentMode::aspectFill);
    // Rounded corners and no background: until its picture is read, or when it has none,
    // the square shows what lies behind the grid.
    m_videoCoverImageView->setBoxLook({QColor(), pictureCornerRadius, 0.0, QColor()});
    // The picture and the title let clicks pass through to the cell, so tapping them selects the
    // artwork; only the button catches its own taps.
    m_videoCoverImageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_profileTitleLabel->setObjectName(u"profileTitleLabel"_s);
    m_profileTitleLabel->setFont(AppFonts::medium(titleFontSize));
    m_profileTitleLabel->setTextColor(AppColors::lightWhiteDarkWhite());
    m_profileTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_profileTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_darkLayer->setObjectName(u"darkLayer"_s);

    m_moreButton->setObjectName(u"moreButton"_s);
    m_moreButton->setContentInsets(
        QMargins(moreButtonInset, moreButtonInset, moreButtonInset, moreButtonInset));
    // The image side is 44 - 2 × 16 = 12 points, so a small icon gets the full 44-point tap area.
    const int imageSide = int(moreButtonSide) - 2 * moreButtonInset;
    m_moreButton->setImage(ImageAssets::image(u"more"_s, QSize(imageSide, imageSide), devicePixelRatioF()));
    m_moreButton->setHapticMode(HapticMode::none);
    // The QPointer makes a tap that outlives the cell do nothing, and the delegate is weak, so a
    // missing or destroyed owner is skipped as well.
    m_moreButton->setAction([cell = QPointer<MyCollectionViewCell>(this)] {
        if (cell && cell->delegate) {
            cell->delegate->moreTapped(cell);
        }
    });

    auto *layout = new AnchorLayout(this);
    // Tying the height to the cell's width keeps the picture square for any column width.
    layout->pin(m_videoCoverImageView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(Anchor::parent().width);
    // The title's box is one Latin line high; the label spans the gap above it too, so
    // taller letters (Arabic ones) reach into the gap instead of being cut.
    m_profileTitleLabel->setEdgeInsets(QMargins(0, int(titleSpacing), 0, 0));
    layout->pin(m_profileTitleLabel)
        .top(Anchor::of(m_videoCoverImageView).bottom)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    // The button first, so the disc under it can follow it.
    layout->pin(m_moreButton)
        .top(Anchor::parent().top)
        .trailing(Anchor::parent().trailing)
        .width(moreButtonSide)
        .height(moreButtonSide);
    layout->pin(m_darkLayer)
        .centerX(Anchor::of(m_moreButton).centerX)
        .centerY(Anchor::of(m_moreButton).centerY)
        .width(darkLayerSide)
        .height(darkLayerSide);
}

void MyCollectionViewCell::configure(const QString &title, const QImage &picture)
{
    m_profileTitleLabel->setText(title);
    setPicture(picture);
}

void MyCollectionViewCell::setPicture(const QImage &picture)
{
    m_videoCoverImageView->setImage(picture);
}

void MyCollectionViewCell::prepareForReuse()
{
    // Both the delegate and the content are cleared, so a reused cell reports to no old owner and
    // never shows the previous artwork's picture before it is configured.
    delegate = nullptr;
    configure(QString(), QImage());
}
