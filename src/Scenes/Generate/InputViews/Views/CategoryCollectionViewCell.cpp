/*
 * Builds a style tile: a square picture pinned across the top of the tile, with a wrapping caption
 * anchored captionSpacing below it. configure() sets the caption and loads the named picture as a
 * pictureSide square for this widget's pixel ratio. selectionChanged() restyles the picture's
 * rounded frame and then lets the base cell react. The constructor calls it once, so the frame has
 * its look before the first configure.
 */
#include "CategoryCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"

CategoryCollectionViewCell::CategoryCollectionViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_titleLabel(new InsettedLabel(this))
    , m_categoryImageView(new ImageView(this))
{
    // The tile's own layout stays left to right in an Arabic interface; only the order
    // of the tiles is mirrored, by the picker.
    setLayoutDirection(Qt::LeftToRight);

    m_titleLabel->setObjectName(QStringLiteral("categoryTitle"));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    m_titleLabel->setFont(AppFonts::medium(14));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());
    // The caption and picture ignore the mouse, so a press anywhere on the tile reaches the cell
    // itself and can select it.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Two lines at most: what does not fit is cut after the second.
    m_titleLabel->setMaximumHeight(2 * m_titleLabel->fontMetrics().lineSpacing());

    m_categoryImageView->setObjectName(QStringLiteral("categoryImage"));
    m_categoryImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame look is set before any configure, for the tile's current selection state.
    selectionChanged();

    auto *layout = new AnchorLayout(this);
    layout->pin(m_categoryImageView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .width(pictureSide)
        .height(pictureSide);
    layout->pin(m_titleLabel)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .top(Anchor::of(m_categoryImageView).bottom + captionSpacing);
}

void CategoryCollectionViewCell::configure(const CategoryCollectionViewCellModel &model)
{
    // Cells are dequeued for reuse, so the caption colour, text and picture are all set again on
    // every configure.
    m_titleLabel->setTextColor(AppColors::primaryTextColor());
    m_titleLabel->setText(model.title);
    m_categoryImageView->setImage(
        ImageAssets::image(model.imageName, QSize(pictureSide, pictureSide), devicePixelRatioF()));
}

void CategoryCollectionViewCell::selectionChanged()
{
    // Only the look's last colour follows the selection, secondary background when selected and
    // primary otherwise. The corner radius is the tile's own.
    m_categoryImageView->setBoxLook(
        {QColor(), cornerRadius, 1.0,
         isSelected() ? AppColors::secondaryBackground() : AppColors::primaryBackground()});
    // The base's selection handling still runs, after the frame has been restyled.
    CollectionViewCell::selectionChanged();
}
