#include "TruncatingLabel.h"

#include <QPainter>
#include <QStyle>

TruncatingLabel::TruncatingLabel(QWidget *parent)
    : InsettedLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString TruncatingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TruncatingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The text keeps its own reading order; only where it sits follows the interface.
    painter.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shownText(), foregroundRole());
}
