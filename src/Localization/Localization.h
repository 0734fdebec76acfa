#pragma once

#include <QString>
#include <QStringList>

// Every text the app shows comes from a key through these lookups.

// The text of `key` in the interface language's table; when that table lacks it
// (or gives back the key itself), englishFallbackString() of the key.
QString localizedString(const QString &key);

// The text of `key` in the English table; when that lacks it too, the text in the
// never-translated table, else the key itself.
QString englishFallbackString(const QString &key);

// localizedString() in capitals. An English text is capitalised the English way
// even on a Turkish device (I, not İ); a translated text by the device's language.
QString localizedUppercaseString(const QString &key);

// `text` with each placeholder %1 … %99 replaced by the value at that position, in
// one pass, so a value that itself holds a placeholder is left alone. A placeholder
// without a value stays as it is; values without a placeholder are left out.
QString formatText(const QString &text, const QStringList &values);

// formatText() of localizedString(key).
QString localizedFormat(const QString &key, const QStringList &values);
