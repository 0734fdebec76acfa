#include "LabelLines.h"

#include "LineInk.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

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

// The scripts whose letters join (Arabic, Syriac, N'Ko, Mongolian and others): those
// where some letter joins its neighbours, as Unicode says of each character.
const QSet<QChar::Script> &joiningScripts()
{
    static const QSet<QChar::Script> scripts = [] {
        QSet<QChar::Script> found;
        // Every joining letter lies in the first two planes.
        for (char32_t c = 0; c < 0x20000; ++c) {
            const QChar::JoiningType type = QChar::joiningType(c);
            const QChar::Script script = QChar::script(c);
            if ((type == QChar::Joining_Dual || type == QChar::Joining_Left ||
                 type == QChar::Joining_Right) &&
                script != QChar::Script_Common && script != QChar::Script_Inherited) {
                found.insert(script);
            }
        }
        return found;
    }();
    return scripts;
}

// Whether the character starting at `position` belongs to a word whose letters join: a
// letter of such a script, or a mark that joins what stands beside it (a tatweel).
bool joins(const QString &text, int position)
{
    const char32_t c = text.at(position).isHighSurrogate() && position + 1 < text.size()
                           ? QChar::surrogateToUcs4(text.at(position), text.at(position + 1))
                           : char32_t(text.at(position).unicode());
    return joiningScripts().contains(QChar::script(c)) || QChar::joiningType(c) == QChar::Joining_Causing;
}

// The characters of a line as a reader sees them (grapheme clusters), in visual order,
// up to the spaces the line ends with (where a wrapped line broke). Characters drawn by
// one shared glyph (a ligature such as Arabic lam-alef) count once, and so do the letters
// of a word whose letters join: spacing would pull them apart.
QList<QList<QGlyphRun>> charactersOf(const QTextLine &line, const QString &text)
{
    struct Character
    {
        int start;
        int end;
        QList<QGlyphRun> glyphs;
        bool joins;
    };
    QList<Character> characters;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int lineEnd = line.textStart() + line.textLength();
    while (lineEnd > line.textStart() && text.at(lineEnd - 1).isSpace()) {
        --lineEnd;
    }
    graphemes.setPosition(line.textStart());
    for (int start = line.textStart(); start < lineEnd;) {
        const qsizetype boundary = graphemes.toNextBoundary();
        const int end = boundary < 0 ? lineEnd : std::min(int(boundary), lineEnd);
        const QList<QGlyphRun> glyphs = line.glyphRuns(start, end - start);
        const bool joining = joins(text, start);
        if (!characters.isEmpty() &&
            ((joining && characters.last().joins) || sharesAGlyph(characters.last().glyphs, glyphs))) {
            Character &previous = characters.last();
            previous.end = end;
            previous.glyphs = line.glyphRuns(previous.start, end - previous.start);
        } else {
            characters.append({start, end, glyphs, joining});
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

} // namespace

LabelLines::LabelLines(const QString &text, const QFont &font, qreal letterSpacing, qreal wrapWidth)
    : m_letterSpacing(letterSpacing)
{
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    m_layout.setText(shown);
    m_layout.setFont(font);
    // Lines start at the left, whichever way they run; draw() places them.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(wrapWidth < 0.0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);

    m_layout.beginLayout();
    qreal y = 0.0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        if (wrapWidth >= 0.0) {
            line.setLineWidth(wrapWidth);
        }
        line.setPosition(QPointF(0.0, y));
        y += line.height();
    }
    m_layout.endLayout();

    const QFontMetricsF metrics(font);
    // The font's own letters that reach furthest up and down (a 'g' may pass its descent):
    // every line makes room for them, so that the baseline of a line does not move with
    // the letters it happens to hold, and captions side by side stand on one baseline.
    const QRectF letters = metrics.tightBoundingRect(QStringLiteral("bdfghjklpqty"));
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        Line laid;
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (letterSpacing != 0.0) {
            laid.characters = charactersOf(line, shown);
        } else {
            laid.characters = {runs};
        }
        laid.width =
            line.naturalTextWidth() + std::max<qsizetype>(laid.characters.size() - 1, 0) * letterSpacing;
        laid.baseline = line.y() + line.ascent();
        const QRectF ink = LineInk::glyphInk(runs);
        // A wrapped line keeps the whole-pixel height it was laid out with, its leading and a
        // fallback font's taller line included, so that lines stand evenly apart.
        const qreal ascent = std::max(wrapWidth < 0.0 ? metrics.ascent() : line.ascent(), -letters.top());
        const qreal descent = std::max(
            wrapWidth < 0.0 ? metrics.descent() : std::ceil(line.height() + line.leading()) - line.ascent(),
            letters.bottom());
        laid.above = std::max(ascent, ink.isNull() ? 0.0 : laid.baseline - ink.top());
        laid.below = std::max(descent, ink.isNull() ? 0.0 : ink.bottom() - laid.baseline);
        m_size = {std::max(m_size.width(), laid.width), m_size.height() + laid.above + laid.below};
        m_lines.append(laid);
    }
}

QStringList LabelLines::texts() const
{
    QStringList texts;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        texts.append(m_layout.text().mid(line.textStart(), line.textLength()).trimmed());
    }
    return texts;
}

void LabelLines::draw(QPainter &painter, const QRectF &area, Qt::Alignment alignment) const
{
    qreal top = area.top();
    if (alignment & Qt::AlignVCenter) {
        top += (area.height() - m_size.height()) / 2.0;
    } else if (alignment & Qt::AlignBottom) {
        top += area.height() - m_size.height();
    }
    for (const Line &line : m_lines) {
        qreal left = area.left();
        if (alignment & Qt::AlignHCenter) {
            left += (area.width() - line.width) / 2.0;
        } else if (alignment & Qt::AlignRight) {
            left += area.width() - line.width;
        }
        // Glyph runs hold their positions in the layout; the line moves from its baseline
        // there to the one its room gives it here.
        const qreal down = top + line.above - line.baseline;
        for (qsizetype i = 0; i < line.characters.size(); ++i) {
            for (const QGlyphRun &glyphs : line.characters[i]) {
                painter.drawGlyphRun(QPointF(left + i * m_letterSpacing, down), glyphs);
            }
        }
        top += line.above + line.below;
    }
}
