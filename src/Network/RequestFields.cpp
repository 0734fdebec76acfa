/*
 * Turns a field name into a JSON key.
 */
#include "RequestFields.h"

QString RequestFields::key(const QString &fieldName, KeyStyle style)
{
    if (style == KeyStyle::fieldName) {
        return fieldName;
    }
    QString snake;
    snake.reserve(fieldName.size() + 4);
    for (const QChar c : fieldName) {
        // Each upper-case letter starts a new word, so "cfgScale" gives "cfg_scale".
        if (c.isUpper()) {
            snake += QLatin1Char('_');
        }
        snake += c.toLower();
    }
    return snake;
}
