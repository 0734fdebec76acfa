#include "ResultImageView.h"

#include <QtMath>

ResultImageView::ResultImageView(qint64 canvasWidth, qint64 canvasHeight, QWidget *parent)
    : ImageView(parent)
    , m_heightPerWidth(canvasWidth > 0 && canvasHeight > 0 ? qreal(canvasHeight) / qreal(canvasWidth) : 1.0)
{
    setContentMode(ContentMode::aspectFit);
    // The artwork is far larger than the page shows it: scaling it must not hold up the
    // page's first frames.
    setScalesOffGuiThread(true);
}

int ResultImageView::heightForWidth(int width) const
{
    return qRound(width * m_heightPerWidth);
}
