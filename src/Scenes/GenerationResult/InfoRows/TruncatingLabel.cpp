/*
 * Sets plain text format at construction, so no text is read as markup.
 */
#include "TruncatingLabel.h"

TruncatingLabel::TruncatingLabel(QWidget *parent)
    : InsettedLabel(parent)
{
    setTextFormat(Qt::PlainText);
}
