/*
 * Caches one elided line and its measures, and measures again only when the text, font, room or
 * elide mode differs from the last call. The returned reference points at the cached value, which
 * the next call that differs replaces.
 */
#include "MeasuredLine.h"

#include <QFontMetricsF>
#include <algorithm>

const MeasuredLine::Shown &MeasuredLine::shown(const QString &text, const QFont &font, qreal room,
                                               Qt::TextElideMode mode)
{
    if (m_shown && m_text == text && m_font == font && m_room == room && m_mode == mode) {
        return *m_shown;
    }
    const QFontMetricsF metrics(font);
    const QString line = room < 0.0 ? text : metrics.elidedText(text, mode, room);
    const qreal width = line.isEmpty() ? 0.0 : metrics.horizontalAdvance(line);
    m_text = text;
    m_font = font;
    m_room = room;
    m_mode = mode;
    m_shown.emplace(Shown{line, room < 0.0 ? width : std::min(width, room), LineInk(line, font)});
    return *m_shown;
}
