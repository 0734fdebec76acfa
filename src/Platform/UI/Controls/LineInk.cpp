/*
 * Measures one unwrapped line with Qt's text layout and widens the font's ascent and descent to
 * the ink of the shaped glyphs. The constructor keeps the line's own ascent and height, and
 * textRect then shifts the drawing rect so the baseline falls m_above below the given top.
 */
#include "LineInk.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

LineInk::LineInk(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    m_lineAscent = line.ascent();
    m_lineHeight = line.height();
    const QRectF ink = glyphInk(layout);
    // The layout's top is the line's; the baseline lies its ascent below.
    m_above = std::max(metrics.ascent(), ink.isNull() ? 0.0 : m_lineAscent - ink.top());
    m_below = std::max(metrics.descent(), ink.isNull() ? 0.0 : ink.bottom() - m_lineAscent);
}

QRectF LineInk::textRect(qreal left, qreal top, qreal width) const
{
    // Example: with above 14, a line ascent of 11 and top 0, the rect starts at 3, so its baseline
    // at 3 + 11 lies 14 below top.
    return {left, top + m_above - m_lineAscent, width, m_lineHeight};
}

QRectF LineInk::glyphInk(const QTextLayout &layout)
{
    return glyphInk(layout.glyphRuns());
}

QRectF LineInk::glyphInk(const QList<QGlyphRun> &runs)
{
    // Starts null, and stays null when there are no glyphs; the constructor reads that as no ink
    // and keeps the font's metrics.
    QRectF ink;
    for (const QGlyphRun &run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= run.rawFont().boundingRect(glyphs.at(i)).translated(positions.at(i));
        }
    }
    return ink;
}
