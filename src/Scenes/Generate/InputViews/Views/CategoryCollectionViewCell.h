#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"
#include "Scenes/Generate/InputViews/Models/CategoryCollectionViewCellModel.h"

class ImageView;
class InsettedLabel;

// A style tile: a square picture in a rounded frame, with a caption of up to two lines
// under it. The frame shows the selection.
class CategoryCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr QSize size{128, 168};
    static constexpr int pictureSide = 128;
    // The caption starts just under the picture, and two lines fit between it and the
    // tile's bottom. Started 8 points up instead, overlapping the picture's bottom, the
    // caption's first line would lose the tops of its letters under the picture.
    static constexpr int captionSpacing = 2;
    static constexpr int cornerRadius = 8;

    explicit CategoryCollectionViewCell(QWidget *parent = nullptr);

    void configure(const CategoryCollectionViewCellModel &model);

    ImageView *categoryImageView() const { return m_categoryImageView; }
    InsettedLabel *titleLabel() const { return m_titleLabel; }

protected:
    void selectionChanged() override;

private:
    InsettedLabel *m_titleLabel;
    ImageView *m_categoryImageView;
};
