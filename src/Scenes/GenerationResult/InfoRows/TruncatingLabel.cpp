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
    // Glyphs taller than the text's box (Arabic letters in a box one Latin line high)
    // reach into the label's insets rather than being cut at the box.
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextDontClip,
                          palette(), isEnabled(), shownText(), foregroundRole());
}
