#include "InitImageInfoView.h"

#include "Common/Extension/LayoutConstants.h"
#include "Platform/Foundation/ReadWhenFree.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controls/ImageView.h"

#include <cmath>

using namespace Qt::StringLiterals;

InitImageInfoView::InitImageInfoView(const InitImageInfoViewModel &viewModel, QWidget *parent)
    : InfoRowView(viewModel.title, parent)
    , m_viewModel(viewModel)
    , m_initImageView(new ImageView(this))
{
    setObjectName(u"initImageInfoView"_s);
    m_initImageView->setObjectName(u"initImageView"_s);
    // The bitmap as stored, cut and redrawn as the request sent it, so the row shows
    // the part of the picture the artwork was made from; read on a worker, and once free
    // when another program holds it. A file that gives no picture leaves the box empty.
    const QFuture<QImage> picture =
        readWhenFree(this, [path = m_viewModel.imageURL.toLocalFile(),
                            canvas = QSizeF(m_viewModel.width, m_viewModel.height)] {
            return PictureReader::readFitted(path, canvas);
        });
    whenFinished(this, picture, [view = m_initImageView](const QImage &fitted) {
        if (!fitted.isNull()) {
            view->setImage(fitted);
        }
    });
    m_initImageView->setContentMode(ImageView::ContentMode::aspectFill);
    m_initImageView->setFixedSize(pictureBoxSize(m_viewModel.width, m_viewModel.height));
    arrange(Qt::Horizontal, m_initImageView);
}

QSize InitImageInfoView::pictureBoxSize(int canvasWidth, int canvasHeight)
{
    // A stored canvas without a positive size (a damaged record) gets a square box.
    const double ratio =
        canvasWidth > 0 && canvasHeight > 0 ? double(canvasWidth) / double(canvasHeight) : 1.0;
    const double scale = LayoutConstants::layoutScaleDouble();
    // The short side takes the scale cut to whole points, the long side the whole scale:
    // on a tablet the box comes out a little longer than the canvas, and aspect fill
    // crops the picture to it.
    const int shortSide = pictureShortSide * int(std::floor(scale));
    if (ratio > 1.0) {
        return {int(std::floor(ratio * pictureShortSide * scale)), shortSide};
    }
    return {shortSide, int(std::floor(pictureShortSide / ratio * scale))};
}
