#pragma once

#include "Platform/UI/Controls/ImageView.h"

// The result page's picture: as wide as the page and as high as the artwork's canvas
// would be at that width, whatever the picture's own size. A canvas without a positive
// width and height is shown square. The picture is scaled for the page on a worker.
class ResultImageView : public ImageView
{
    Q_OBJECT

public:
    ResultImageView(qint64 canvasWidth, qint64 canvasHeight, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    qreal m_heightPerWidth;
};
