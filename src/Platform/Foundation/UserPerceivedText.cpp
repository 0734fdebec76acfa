/*
 * Counts and cuts text by grapheme clusters, stepping a QTextBoundaryFinder forward from the
 * start.
 */
#include "UserPerceivedText.h"

#include <QTextBoundaryFinder>

QString UserPerceivedText::prefix(const QString &text, int count)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < count; ++i) {
        if (graphemes.toNextBoundary() < 0) {
            // The text has fewer graphemes than asked for, so all of it is returned.
            return text;
        }
    }
    // The finder's position is in UTF-16 units, the measure that left() takes.
    return text.left(graphemes.position());
}

int UserPerceivedText::count(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    while (graphemes.toNextBoundary() >= 0) {
        ++characters;
    }
    return characters;
}
