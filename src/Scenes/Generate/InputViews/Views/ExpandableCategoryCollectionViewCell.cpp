/*
 * A canvas-size tile showing one picture, chosen by the tile's selection. configure() stores the
 * model and loads the picture. selectionChanged() reloads it whenever the selection changes,
 * switching between imageName + "_selected" and imageName + "_deselected". Before the first
 * configure there is no model and no picture is loaded.
 */
#include "ExpandableCategoryCollectionViewCell.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Effects/ParentFill.h"
#include "Platform/UI/Images/ImageAssets.h"

ExpandableCategoryCollectionViewCell::ExpandableCategoryCollectionViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_categoryImageView(new ImageView(this))
{
    m_categoryImageView->setObjectName(QStringLiteral("sizeTileImage"));
    m_categoryImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    new ParentFill(m_categoryImageView);
}

void ExpandableCategoryCollectionViewCell::configure(const ExpandableCategoryCollectionViewCellModel &model)
{
    m_model = model;
    showPicture();
}

QString ExpandableCategoryCollectionViewCell::shownImageName() const
{
    if (!m_model) {
        // Without a model there is no picture name.
        return {};
    }
    return m_model->imageName + (isSelected() ? QStringLiteral("_selected") : QStringLiteral("_deselected"));
}

void ExpandableCategoryCollectionViewCell::selectionChanged()
{
    CollectionViewCell::selectionChanged();
    // An unconfigured tile has nothing to reload.
    if (m_model) {
        showPicture();
    }
}

void ExpandableCategoryCollectionViewCell::showPicture()
{
    // The picture is requested at the tile's full size, 64 by 87, for this widget's pixel ratio.
    m_categoryImageView->setImage(ImageAssets::image(shownImageName(), size, devicePixelRatioF()));
}
