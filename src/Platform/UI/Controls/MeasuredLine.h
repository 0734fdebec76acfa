#pragma once

#include "LineInk.h"

#include <QFont>
#include <QString>
#include <optional>

// One line of a control's text as it is drawn: elided to the room it has, with its width
// and the room its ink needs. Measured again only when the text, the font or the room
// changes: each measure shapes the whole text, and a window repaints its controls many
// times over with the same texts.
class MeasuredLine
{
public:
    struct Shown
    {
        QString text;
        qreal width = 0.0; // at most the room
        LineInk ink;
    };

    // The line in `room` points, elided by `mode`; a room below zero never elides.
    const Shown &shown(const QString &text, const QFont &font, qreal room = -1.0,
                       Qt::TextElideMode mode = Qt::ElideRight);

private:
    QString m_text;
    QFont m_font;
    qreal m_room = 0.0;
    Qt::TextElideMode m_mode = Qt::ElideRight;
    std::optional<Shown> m_shown;
};
