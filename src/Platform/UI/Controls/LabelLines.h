#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>

class QPainter;

// A label's plain text laid out in lines, once, for measuring and painting alike, so that
// the size a label asks for is the size its text is drawn in.
//
// Lines break at word boundaries, and inside a word only where that word alone is wider
// than the line, as a phone's labels break. Each user-perceived character but the last of
// a line moves along by the letter spacing (characters drawn by one shared glyph, such as
// Arabic lam-alef, count once; so do the letters of a word in a script whose letters join,
// such as Arabic; the spaces a wrapped line broke at do not count). Each line gets the
// room its ink needs, as one line of a label does: the font's ascent and descent, widened
// to the glyphs drawn (Arabic dots below the baseline, a taller fallback font), so no glyph
// is cut and a line sits where a one-line label with the same text sits.
class LabelLines
{
public:
    // `text` laid out in lines `wrapWidth` wide; below zero it stays on the lines its own
    // line breaks make. The text runs in its own direction (an English text in an Arabic
    // interface still reads left to right); the lines are placed by the caller's alignment.
    LabelLines(const QString &text, const QFont &font, qreal letterSpacing, qreal wrapWidth);

    // The widest line, spacing included, and the lines' rooms one under the other.
    QSizeF size() const { return m_size; }
    // The text of each line, without the spaces it broke at.
    QStringList texts() const;

    // Draws the lines inside `area` with the painter's pen, each line placed by the
    // horizontal part of `alignment` (a visual one: left means left) and the block by its
    // vertical part.
    void draw(QPainter &painter, const QRectF &area, Qt::Alignment alignment) const;

private:
    struct Line
    {
        // The line's glyphs in visual order, one list per character.
        QList<QList<QGlyphRun>> characters;
        // The line starts at the layout's left edge, whichever way it runs; its width
        // holds the spacing.
        qreal width = 0.0;
        // Where the layout put the baseline, and the room the line takes above and below it.
        qreal baseline = 0.0;
        qreal above = 0.0;
        qreal below = 0.0;
    };

    QTextLayout m_layout;
    qreal m_letterSpacing = 0.0;
    QList<Line> m_lines;
    QSizeF m_size{0.0, 0.0};
};
