#include "ChipCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"

#include <QPainter>

namespace {

// One line, whatever breaks the text holds.
QString singleLine(QString text)
{
    for (QChar &character : text) {
        if (character == u'\n' || character == u'\r' || character == u'\t' ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator) {
            character = u' ';
        }
    }
    return text;
}

} // namespace

ChipCollectionViewCell::ChipCollectionViewCell(QWidget *parent)
    : CollectionViewCell(parent)
{
    setFont(chipFont());
}

QFont ChipCollectionViewCell::chipFont()
{
    return AppFonts::medium(14);
}

QSizeF ChipCollectionViewCell::sizeFor(const QString &title, const QFont &font)
{
    return {QFontMetricsF(font).horizontalAdvance(singleLine(title)) + extraWidth, chipHeight};
}

void ChipCollectionViewCell::configure(const QString &title, const QFont &font)
{
    m_title = title;
    setFont(font);
    update();
}

QRectF ChipCollectionViewCell::textRect() const
{
    return QRectF(rect()).adjusted(textInsetHorizontal, textInsetVertical, -textInsetHorizontal,
                                   -textInsetVertical);
}

QString ChipCollectionViewCell::shownText() const
{
    return QFontMetricsF(font()).elidedText(singleLine(m_title), Qt::ElideRight, textRect().width());
}

void ChipCollectionViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isSelected() ? AppColors::lightBlueDarkBlue()
                                  : AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), unselectedAlpha));
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.setPen(AppColors::lightWhiteDarkWhite());
    painter.setFont(font());
    painter.drawText(textRect(), Qt::AlignCenter | Qt::TextSingleLine, shownText());
}
