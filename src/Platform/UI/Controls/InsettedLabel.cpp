#include "InsettedLabel.h"

#include "Platform/UI/Theme/ViewPalette.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <cmath>

namespace {

QSize ceiled(const QSizeF &size)
{
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

bool isLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator || character == u'\v' || character == u'\f';
}

} // namespace

InsettedLabel::InsettedLabel(QWidget *parent)
    : QLabel(parent)
{}

void InsettedLabel::setEdgeInsets(const QMargins &insets)
{
    m_edgeInsets = insets;
    setContentsMargins(insets);
}

bool InsettedLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // The frame sets the margins anew when the label is polished, restyled or moved to
    // another parent, and drops them when they are wider than the label is then (a
    // label not laid out yet): the insets go back on, also once it has its size.
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
    case QEvent::Resize:
        if (contentsMargins() != m_edgeInsets) {
            setContentsMargins(m_edgeInsets);
        }
        break;
    default:
        break;
    }
    return handled;
}

void InsettedLabel::setTextColor(const QColor &color)
{
    ViewPalette::setColor(this, QPalette::WindowText, color);
}

void InsettedLabel::setLetterSpacing(qreal spacing)
{
    m_letterSpacing = spacing;
    updateGeometry();
    update();
}

void InsettedLabel::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    m_adjustsFontSizeToFitWidth = adjusts;
    update();
}

bool InsettedLabel::drawsItsText() const
{
    const bool plainText =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    // Selectable or editable text is drawn by QLabel's own text control.
    const bool interactive = textInteractionFlags() &
                             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    return plainText && !interactive && !text().isEmpty();
}

QString InsettedLabel::oneLineText() const
{
    QString line;
    line.reserve(text().size());
    for (const QChar character : text()) {
        // A break of two characters (\r\n) reads as one space.
        if (!isLineBreak(character)) {
            line.append(character);
        } else if (line.isEmpty() || line.back() != u' ') {
            line.append(u' ');
        }
    }
    return line;
}

QString InsettedLabel::shownText() const
{
    if (wordWrap()) {
        return text();
    }
    const int width = contentsRect().width();
    return elidedLine(width, fittedFont(width));
}

QFont InsettedLabel::shownFont() const
{
    return wordWrap() ? font() : fittedFont(contentsRect().width());
}

QString InsettedLabel::elidedLine(int width, const QFont &font) const
{
    return QFontMetricsF(font).elidedText(oneLineText(), Qt::ElideRight, std::max(0, width));
}

QFont InsettedLabel::fittedFont(int width) const
{
    QFont fitted = font();
    if (!m_adjustsFontSizeToFitWidth || width < 0) {
        return fitted;
    }
    const qreal fullWidth = lines(-1).size().width();
    if (fullWidth <= width) {
        return fitted;
    }
    // A line's width grows about in step with the font size: start just above the size
    // that step gives, then go down until the line fits (or the font is as small as it gets).
    const int fullSize = QFontInfo(fitted).pixelSize();
    int size = std::clamp(int(fullSize * width / fullWidth) + 1, 1, std::max(1, fullSize - 1));
    for (;; --size) {
        fitted.setPixelSize(size);
        if (size == 1 || LabelLines(oneLineText(), fitted, m_letterSpacing, -1.0).size().width() <= width) {
            return fitted;
        }
    }
}

InsettedLabel::Measures &InsettedLabel::measures() const
{
    Measures &known = m_measures;
    if (known.text != text() || known.font != font() || known.margins != contentsMargins() ||
        known.wordWrap != wordWrap() || known.letterSpacing != m_letterSpacing ||
        known.adjustsFontSize != m_adjustsFontSizeToFitWidth || known.indent != indent() ||
        known.margin != margin()) {
        known = {text(),   font(),   contentsMargins(),           wordWrap(), m_letterSpacing,
                 indent(), margin(), m_adjustsFontSizeToFitWidth, {},         {}};
    }
    return known;
}

const LabelLines &InsettedLabel::lines(int width) const
{
    QHash<int, std::shared_ptr<const LabelLines>> &known = measures().linesByWidth;
    if (const auto found = known.constFind(width); found != known.cend()) {
        return **found;
    }
    // A label resized through many widths keeps only the latest few.
    if (known.size() >= 8) {
        known.clear();
    }
    std::shared_ptr<const LabelLines> laid;
    if (wordWrap()) {
        laid = std::make_shared<const LabelLines>(text(), font(), m_letterSpacing, std::max(0, width));
    } else if (width < 0) {
        laid = std::make_shared<const LabelLines>(oneLineText(), font(), m_letterSpacing, -1.0);
    } else {
        const QFont shown = fittedFont(width);
        laid = std::make_shared<const LabelLines>(elidedLine(width, shown), shown, m_letterSpacing, -1.0);
    }
    return *(known[width] = laid);
}

QSize InsettedLabel::sizeHint() const
{
    if (!drawsItsText()) {
        return QLabel::sizeHint();
    }
    Measures &known = measures();
    if (!known.sizeHint) {
        known.sizeHint = measuredSizeHint();
    }
    return *known.sizeHint;
}

QSize InsettedLabel::measuredSizeHint() const
{
    const QMargins insets = contentsMargins();
    const QSize insetsSize(insets.left() + insets.right(), insets.top() + insets.bottom());
    if (wordWrap()) {
        // QLabel picks the width a wrapping text reads well at; the lines give its height.
        const int width = QLabel::sizeHint().width();
        return {width, heightForWidth(width)};
    }
    return ceiled(lines(-1).size()) + insetsSize;
}

QSize InsettedLabel::minimumSizeHint() const
{
    return drawsItsText() && !wordWrap() ? sizeHint() : QLabel::minimumSizeHint();
}

int InsettedLabel::heightForWidth(int width) const
{
    if (!drawsItsText()) {
        return QLabel::heightForWidth(width);
    }
    if (!wordWrap()) {
        return sizeHint().height();
    }
    const QMargins insets = contentsMargins();
    return int(std::ceil(lines(width - insets.left() - insets.right()).size().height())) + insets.top() +
           insets.bottom();
}

void InsettedLabel::paintEvent(QPaintEvent *event)
{
    if (!drawsItsText()) {
        QLabel::paintEvent(event);
        return;
    }
    // Glyphs that reach past a box too small for them are drawn into the insets rather
    // than cut at the box.
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    lines(area.width()).draw(painter, area, QStyle::visualAlignment(layoutDirection(), alignment()));
}
