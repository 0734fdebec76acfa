#pragma once

#include "InfoRowView.h"
#include "InitImageInfoViewModel.h"

class ImageView;

// A title with a small copy of an image-to-image artwork's reference picture at the
// row's trailing end: the part of the picture that was sent with the request, in a box
// shaped like the canvas.
class InitImageInfoView : public InfoRowView
{
    Q_OBJECT

public:
    // The box's short side on a phone, in points.
    static constexpr int pictureShortSide = 54;

    explicit InitImageInfoView(const InitImageInfoViewModel &viewModel, QWidget *parent = nullptr);

    const InitImageInfoViewModel &viewModel() const { return m_viewModel; }
    ImageView *initImageView() const { return m_initImageView; }

private:
    static QSize pictureBoxSize(int canvasWidth, int canvasHeight);

    const InitImageInfoViewModel m_viewModel;
    ImageView *m_initImageView;
};
