#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"
#include "Scenes/Generate/InputViews/Models/ExpandableCategoryCollectionViewCellModel.h"

#include <optional>

class ImageView;

// A canvas-size tile: one picture filling the tile, its selected or deselected version.
class ExpandableCategoryCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr QSize size{64, 87};

    explicit ExpandableCategoryCollectionViewCell(QWidget *parent = nullptr);

    void configure(const ExpandableCategoryCollectionViewCellModel &model);
    const std::optional<ExpandableCategoryCollectionViewCellModel> &model() const { return m_model; }
    ImageView *categoryImageView() const { return m_categoryImageView; }
    // The picture for the tile's state: imageName followed by "_selected" or "_deselected".
    QString shownImageName() const;

protected:
    void selectionChanged() override;

private:
    void showPicture();

    std::optional<ExpandableCategoryCollectionViewCellModel> m_model;
    ImageView *m_categoryImageView;
};
