#pragma once

#include "MyCollectionViewCellDelegate.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Platform/UI/Lists/CollectionViewCell.h"

class BoxView;
class Button;
class ImageView;
class TruncatingLabel;

// One artwork in the collection's grid: its picture in a square at the top, the text of
// its first prompt on one line below, and a more button in the picture's top trailing
// corner on a small dark disc.
class MyCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal pictureCornerRadius = 4;
    static constexpr qreal titleSpacing = 12; // between the picture and the title
    static constexpr qreal titleHeight = 14;
    static constexpr qreal titleFontSize = 14;
    static constexpr qreal moreButtonSide = 44;
    static constexpr int moreButtonInset = 16; // around its picture, inside the button
    static constexpr qreal darkLayerSide = 20;
    static constexpr qreal darkLayerAlpha = 0.25;
    // Below the picture, which is as high as the cell is wide.
    static constexpr qreal captionHeight = titleSpacing + titleHeight;

    explicit MyCollectionViewCell(QWidget *parent = nullptr);

    // Receives the more button's taps; held weakly.
    WeakDelegate<MyCollectionViewCellDelegate> delegate;

    ImageView *videoCoverImageView() const { return m_videoCoverImageView; }
    BoxView *darkLayer() const { return m_darkLayer; }
    TruncatingLabel *profileTitleLabel() const { return m_profileTitleLabel; }
    Button *moreButton() const { return m_moreButton; }

    // What the cell shows; a null picture leaves the picture's place empty.
    void configure(const QString &title, const QImage &picture);
    void setPicture(const QImage &picture);

    void prepareForReuse() override;

private:
    ImageView *m_videoCoverImageView;
    TruncatingLabel *m_profileTitleLabel;
    BoxView *m_darkLayer;
    Button *m_moreButton;
};
