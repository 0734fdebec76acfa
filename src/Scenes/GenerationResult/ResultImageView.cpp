#include "ResultImageView.h"

#include <QtMath>

ResultImageView::ResultImageView(qint64 canvasWidth, qint64 canvasHeight, QWidget *parent)
    : ImageView(parent)
    , m_heightPerWidth(canvasWidth > 0 && canvasHeight > 0 ? qreal(canvasHeight) / qreal(canvasWidth) : 1.0)
{
    setContentMode(ContentMode::aspectFit);
}

int ResultImageView::heightForWidth(int width) const
{
    return qRound(width * m_heightPerWidth);
}
