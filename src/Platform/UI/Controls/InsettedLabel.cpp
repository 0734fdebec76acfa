#include "InsettedLabel.h"

#include "LineInk.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Wide enough for any single line.
constexpr qreal unlimitedWidth = 1e6;

// One line of spaced text: its characters in visual order, each with its glyphs, and
// the line's width with the spacing.
struct SpacedLine
{
    QTextLine line;
    QList<QList<QGlyphRun>> characters;
    qreal width = 0.0;
};

bool sharesAGlyph(const QList<QGlyphRun> &first, const QList<QGlyphRun> &second)
{
    for (const QGlyphRun &a : first) {
        for (const QGlyphRun &b : second) {
            if (a.rawFont() != b.rawFont()) {
                continue;
            }
            for (qsizetype i = 0; i < a.glyphIndexes().size(); ++i) {
                for (qsizetype j = 0; j < b.glyphIndexes().size(); ++j) {
                    if (a.glyphIndexes()[i] == b.glyphIndexes()[j] && a.positions()[i] == b.positions()[j]) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// The characters of a line as a reader sees them (grapheme clusters), in visual order.
// Characters drawn by one shared glyph (a ligature such as Arabic lam-alef) count once.
QList<QList<QGlyphRun>> charactersOf(const QTextLine &line, const QString &text)
{
    struct Character
    {
        int start;
        int end;
        QList<QGlyphRun> glyphs;
    };
    QList<Character> characters;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const int lineEnd = line.textStart() + line.textLength();
    graphemes.setPosition(line.textStart());
    for (int start = line.textStart(); start < lineEnd;) {
        const qsizetype boundary = graphemes.toNextBoundary();
        const int end = boundary < 0 ? lineEnd : std::min(int(boundary), lineEnd);
        const QList<QGlyphRun> glyphs = line.glyphRuns(start, end - start);
        if (!characters.isEmpty() && sharesAGlyph(characters.last().glyphs, glyphs)) {
            Character &previous = characters.last();
            previous.end = end;
            previous.glyphs = line.glyphRuns(previous.start, end - previous.start);
        } else {
            characters.append({start, end, glyphs});
        }
        start = end;
    }

    const auto middle = [&line](const Character &character) {
        return (line.cursorToX(character.start) + line.cursorToX(character.end)) / 2.0;
    };
    std::stable_sort(characters.begin(), characters.end(),
                     [&middle](const Character &a, const Character &b) { return middle(a) < middle(b); });
    QList<QList<QGlyphRun>> visual;
    for (const Character &character : characters) {
        visual.append(character.glyphs);
    }
    return visual;
}

// Breaks the layout's text into lines `width` wide, one under the other; returns their height.
qreal layOutLines(QTextLayout &layout, qreal width)
{
    layout.beginLayout();
    qreal y = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// Lays `text` out in `layout` (which the lines point into) and spaces its characters.
QList<SpacedLine> layOutSpaced(QTextLayout &layout, const QString &text, const QFont &font,
                               Qt::LayoutDirection direction, bool wrap, qreal width, qreal spacing)
{
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font);
    // Lines start at the left; the label aligns them itself, spacing included.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);

    layOutLines(layout, width);

    QList<SpacedLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        SpacedLine spaced{layout.lineAt(i), charactersOf(layout.lineAt(i), shown), 0.0};
        spaced.width =
            spaced.line.naturalTextWidth() + std::max<qsizetype>(spaced.characters.size() - 1, 0) * spacing;
        lines.append(spaced);
    }
    return lines;
}

QSize ceiled(const QSizeF &size)
{
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

// The value measured for `key`, measuring it once; a label resized through many widths
// keeps only the latest few.
template <typename Key, typename Value, typename Measure>
Value remembered(QHash<Key, Value> &known, Key key, Measure measure)
{
    if (const auto found = known.constFind(key); found != known.cend()) {
        return *found;
    }
    if (known.size() >= 8) {
        known.clear();
    }
    return known[key] = measure();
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

bool InsettedLabel::drawsSpacedText() const
{
    return m_letterSpacing != 0.0 && !text().isEmpty();
}

bool InsettedLabel::isPlainText() const
{
    const bool plainText =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    // Selectable or editable text is drawn by QLabel's own text control.
    const bool interactive = textInteractionFlags() &
                             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    return plainText && !interactive && !text().isEmpty();
}

bool InsettedLabel::drawsPlainText() const
{
    return !drawsSpacedText() && isPlainText();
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
    return wordWrap() ? text() : shownLine().text;
}

const MeasuredLine::Shown &InsettedLabel::shownLine() const
{
    return m_shownLine.shown(oneLineText(), font(), std::max(0, contentsRect().width()), Qt::ElideRight);
}

InsettedLabel::Measures &InsettedLabel::measures() const
{
    Measures &known = m_measures;
    if (known.text != text() || known.font != font() || known.margins != contentsMargins() ||
        known.wordWrap != wordWrap() || known.letterSpacing != m_letterSpacing || known.indent != indent() ||
        known.margin != margin()) {
        known = {text(), font(), contentsMargins(), wordWrap(), m_letterSpacing, indent(), margin(), {}, {},
                 {},     {}};
    }
    return known;
}

bool InsettedLabel::breaksWords(qreal width) const
{
    Measures &known = measures();
    if (!known.widestWord) {
        const QFontMetricsF metrics(font());
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        qreal widest = 0.0;
        for (const QString &word : text().split(spaces, Qt::SkipEmptyParts)) {
            widest = std::max(widest, metrics.horizontalAdvance(word));
        }
        known.widestWord = widest;
    }
    return *known.widestWord > width;
}

QMargins InsettedLabel::inkOverhang(qreal width) const
{
    return remembered(measures().overhangByWidth, width, [&] { return measuredInkOverhang(width); });
}

QMargins InsettedLabel::measuredInkOverhang(qreal width) const
{
    QString shown = text();
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setWrapMode(breaksWords(width) ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal height = layOutLines(layout, width);
    if (layout.lineCount() == 0) {
        return {};
    }
    const QRectF ink = LineInk::glyphInk(layout);
    return {0, int(std::ceil(std::max(0.0, -ink.top()))), 0,
            int(std::ceil(std::max(0.0, ink.bottom() - height)))};
}

QSizeF InsettedLabel::spacedTextSize(qreal width) const
{
    QTextLayout layout;
    const QList<SpacedLine> lines =
        layOutSpaced(layout, text(), font(), layoutDirection(), wordWrap(), width, m_letterSpacing);
    qreal textWidth = 0.0;
    for (const SpacedLine &line : lines) {
        textWidth = std::max(textWidth, line.width);
    }
    return {textWidth, layout.boundingRect().height()};
}

QSize InsettedLabel::sizeHint() const
{
    if (!drawsSpacedText() && !drawsPlainText()) {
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
    if (drawsSpacedText()) {
        return ceiled(spacedTextSize(unlimitedWidth)) + insetsSize;
    }
    if (wordWrap()) {
        const QMargins overhang = inkOverhang(QLabel::sizeHint().width() - insetsSize.width());
        return QLabel::sizeHint() + QSize(0, overhang.top() + overhang.bottom());
    }
    const QString line = oneLineText();
    return ceiled(QSizeF(QFontMetricsF(font()).horizontalAdvance(line), LineInk(line, font()).height())) +
           insetsSize;
}

QSize InsettedLabel::minimumSizeHint() const
{
    return (drawsSpacedText() || drawsPlainText()) && !wordWrap() ? sizeHint() : QLabel::minimumSizeHint();
}

int InsettedLabel::heightForWidth(int width) const
{
    if (!drawsSpacedText() && !drawsPlainText()) {
        return QLabel::heightForWidth(width);
    }
    return remembered(measures().heightByWidth, width, [&] { return measuredHeightForWidth(width); });
}

int InsettedLabel::measuredHeightForWidth(int width) const
{
    const QMargins insets = contentsMargins();
    const int textWidth = width - insets.left() - insets.right();
    if (drawsSpacedText()) {
        return int(std::ceil(spacedTextSize(wordWrap() ? textWidth : unlimitedWidth).height())) +
               insets.top() + insets.bottom();
    }
    if (!wordWrap()) {
        return sizeHint().height();
    }
    const QMargins overhang = inkOverhang(textWidth);
    const int textHeight =
        breaksWords(textWidth)
            ? fontMetrics()
                      .boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), Qt::TextWrapAnywhere, text())
                      .height() +
                  insets.top() + insets.bottom()
            : QLabel::heightForWidth(width);
    return textHeight + overhang.top() + overhang.bottom();
}

void InsettedLabel::paintEvent(QPaintEvent *event)
{
    if (drawsPlainText()) {
        // As QLabel draws plain text, but on one line unless it wraps, aligned by the
        // interface's direction (QLabel would align it by the text's own, so an English
        // text's wrapped lines would hang on the wrong side in an Arabic interface), and
        // inside the room its ink needs. Glyphs that reach past a box too small for them
        // are drawn into the insets rather than cut at the box.
        QPainter painter(this);
        const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
        const int direction =
            text().isRightToLeft() ? int(Qt::TextForceRightToLeft) : int(Qt::TextForceLeftToRight);
        const QRect area = contentsRect();
        if (wordWrap()) {
            style()->drawItemText(&painter, area.marginsRemoved(inkOverhang(area.width())),
                                  int(alignment) | Qt::TextDontClip | direction |
                                      (breaksWords(area.width()) ? Qt::TextWrapAnywhere : Qt::TextWordWrap),
                                  palette(), isEnabled(), text(), foregroundRole());
            return;
        }
        // The line's room, ink included, placed by the vertical alignment.
        const MeasuredLine::Shown &shown = shownLine();
        const LineInk &ink = shown.ink;
        qreal top = area.top() + (area.height() - ink.height()) / 2.0;
        if (alignment & Qt::AlignTop) {
            top = area.top();
        } else if (alignment & Qt::AlignBottom) {
            top = area.bottom() + 1 - ink.height();
        }
        const QRect line = ink.textRect(area.left(), top, area.width()).toRect();
        style()->drawItemText(&painter, line,
                              int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip |
                                  Qt::TextSingleLine | direction,
                              palette(), isEnabled(), shown.text, foregroundRole());
        return;
    }
    if (!drawsSpacedText()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    QTextLayout layout;
    const QList<SpacedLine> lines =
        layOutSpaced(layout, text(), font(), layoutDirection(), wordWrap(), area.width(), m_letterSpacing);
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    const qreal textHeight = layout.boundingRect().height();
    qreal top = area.top();
    if (alignment & Qt::AlignVCenter) {
        top += (area.height() - textHeight) / 2.0;
    } else if (alignment & Qt::AlignBottom) {
        top += area.height() - textHeight;
    }

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const SpacedLine &line : lines) {
        qreal left = area.left();
        if (alignment & Qt::AlignHCenter) {
            left += (area.width() - line.width) / 2.0;
        } else if (alignment & Qt::AlignRight) {
            left += area.width() - line.width;
        }
        for (qsizetype i = 0; i < line.characters.size(); ++i) {
            for (const QGlyphRun &glyphs : line.characters[i]) {
                painter.drawGlyphRun(QPointF(left + i * m_letterSpacing, top), glyphs);
            }
        }
    }
}
