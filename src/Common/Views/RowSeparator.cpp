/*
 * Paints a faint hairline along a row's bottom edge, in the primary text colour at low alpha.
 */
#include "RowSeparator.h"

#include "Common/Extension/AppColors.h"

#include <QPainter>
#include <QWidget>

void RowSeparator::paint(QPainter &painter, const QWidget &row, qreal inset)
{
    // One device pixel in logical units: at a pixel ratio of 2 the line is 0.5 high.
    const qreal hairline = 1.0 / row.devicePixelRatioF();
    // A right-to-left row keeps its inset on the right, so the line starts at 0 and stops `inset`
    // short of the right edge.
    const qreal left = row.isRightToLeft() ? 0.0 : inset;
    painter.fillRect(QRectF(left, row.height() - hairline, row.width() - inset, hairline),
                     AppColors::withAlpha(AppColors::primaryTextColor(), alpha));
}
