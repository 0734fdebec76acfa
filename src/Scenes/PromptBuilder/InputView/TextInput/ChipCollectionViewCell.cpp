/*
 * Draws a prompt part as a pill and measures chips for the flow layouts that place them. sizeFor
 * and shownText both pass the title through singleLine, so a chip is sized for the same one-line
 * text it draws. makeLayout feeds sizeFor into a left-aligned flow layout, and heightOfRows runs a
 * temporary one to learn how tall some titles stand at a given width.
 */
#include "ChipCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Lists/LeftAlignedCollectionViewFlowLayout.h"

#include <QPainter>

namespace {

// Room between a chip's edge and its text.
constexpr QMarginsF chipTextInsets{8, 4, 8, 4};

// One line, whatever breaks the text holds.
QString singleLine(QString text)
{
    // Each break is replaced in place, so the text keeps its length, and spaces already there
    // stay.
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
    : ChipCollectionViewCell(AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), unselectedAlpha),
                             chipTextInsets, parent)
{}

ChipCollectionViewCell::ChipCollectionViewCell(const QColor &unselectedBackground,
                                               const QMarginsF &textInsets, QWidget *parent)
    : CollectionViewCell(parent)
    , m_unselectedBackground(unselectedBackground)
    , m_textInsets(textInsets)
{
    setFont(chipFont());
}

QFont ChipCollectionViewCell::chipFont()
{
    return AppFonts::medium(14);
}

QSizeF ChipCollectionViewCell::sizeFor(const QString &title, const QFont &font)
{
    // For example, a title whose text is 100 wide gives a chip 141 by 36.
    return {QFontMetricsF(font).horizontalAdvance(singleLine(title)) + extraWidth, chipHeight};
}

CollectionViewFlowLayout *ChipCollectionViewCell::makeLayout(std::function<QString(int item)> titleAt)
{
    auto *layout = new LeftAlignedCollectionViewFlowLayout;
    layout->setInteritemSpacing(interitemSpacing);
    layout->setItemSizeProvider([titleAt = std::move(titleAt)](const IndexPath &indexPath) {
        // Only the item index reaches titleAt; the section is not passed on.
        return sizeFor(titleAt(indexPath.item));
    });
    return layout;
}

qreal ChipCollectionViewCell::heightOfRows(const QStringList &titles, qreal width)
{
    // titles is captured by reference, and the unique_ptr deletes the layout before this returns.
    const std::unique_ptr<CollectionViewFlowLayout> layout(
        makeLayout([&titles](int item) { return titles.at(item); }));
    // One section of titles.size() items, laid out at the given width with no height, so the
    // content height then spans every row.
    layout->prepare({int(titles.size())}, {width, 0});
    return layout->contentSize().height();
}

void ChipCollectionViewCell::configure(const QString &title, const QFont &font)
{
    m_title = title;
    setFont(font);
    update();
}

QRectF ChipCollectionViewCell::textRect() const
{
    return QRectF(rect()).marginsRemoved(m_textInsets);
}

QString ChipCollectionViewCell::shownText() const
{
    // With the default 8-point side insets, a chip 100 wide leaves 84 points for its text.
    return QFontMetricsF(font()).elidedText(singleLine(m_title), Qt::ElideRight, textRect().width());
}

void ChipCollectionViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isSelected() ? AppColors::lightBlueDarkBlue() : m_unselectedBackground);
    // A pill: its ends are half circles.
    const qreal radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setPen(AppColors::lightWhiteDarkWhite());
    painter.setFont(font());
    // The text reads in its own script's direction, its "…" at its end.
    painter.setLayoutDirection(m_title.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(textRect(), Qt::AlignCenter | Qt::TextSingleLine, shownText());
}
