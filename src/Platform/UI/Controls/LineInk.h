#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QGlyphRun;
class QTextLayout;

// The room one line of text needs so that no glyph is cut: the font's own ascent and
// descent, widened to the ink of the glyphs drawn. Glyphs may reach past the font's
// line, most of all those a fallback font draws (Arabic dots below the baseline, vowel
// marks above the ascent); and a fallback font's own line, which Qt lays the text out
// in, may be far taller than its ink, so the line is placed by its ink, not by that.
class LineInk
{
public:
    LineInk(const QString &text, const QFont &font);

    // From the baseline up, and down.
    qreal above() const { return m_above; }
    qreal below() const { return m_below; }
    qreal height() const { return m_above + m_below; }

    // The rect to draw the line in, aligned to its top (Qt::AlignTop), so that its room
    // starts at `top`.
    QRectF textRect(qreal left, qreal top, qreal width) const;

    // The ink of every glyph of a laid-out text, in the layout's coordinates. (A glyph
    // run's own bounding rect is its line's, not its ink.)
    static QRectF glyphInk(const QTextLayout &layout);
    static QRectF glyphInk(const QList<QGlyphRun> &runs);

private:
    qreal m_above = 0.0;
    qreal m_below = 0.0;
    // The laid-out line's own ascent and height.
    qreal m_lineAscent = 0.0;
    qreal m_lineHeight = 0.0;
};
