/*
 * Resolves text keys through the interface language's table, then the English table, then the
 * never-translated table. It also fills numbered placeholders in one left-to-right scan.
 */
#include "Localization.h"

#include "AppLanguage.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "StringTables.h"

#include <QLocale>

namespace {

// Only 0–9 count, so other digit characters after a % are not read as a placeholder number.
bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// A table "lacks" a key also when its text is the key itself.
std::optional<QString> translated(const QString &table, const QString &key)
{
    std::optional<QString> text = StringTables::text(table, key);
    if (text == key) {
        return std::nullopt;
    }
    return text;
}

} // namespace

QString localizedString(const QString &key)
{
    if (std::optional<QString> text = translated(AppLanguage::interfaceLanguage().code(), key)) {
        return *text;
    }
    return englishFallbackString(key);
}

QString englishFallbackString(const QString &key)
{
    if (std::optional<QString> english = translated(AppLanguage(AppLanguage::english).code(), key)) {
        return *english;
    }
    return StringTables::text(StringTables::noTranslateTable, key).value_or(key);
}

QString localizedUppercaseString(const QString &key)
{
    const QString text = localizedString(key);
    // Comparing with the English fallback tells whether the interface table supplied the text; a
    // translation identical to the English text is also uppercased the English way.
    const QLocale locale = text == englishFallbackString(key)
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(PreferredLanguages::list().value(0));
    return locale.toUpper(text);
}

QString formatText(const QString &text, const QStringList &values)
{
    QString formatted;
    formatted.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text.at(index) == u'%') {
            qsizetype end = index + 1;
            int number = 0;
            // At most two digits are read: in "%123" the placeholder is %12, followed by a literal
            // 3.
            while (end < text.size() && end < index + 3 && isAsciiDigit(text.at(end))) {
                number = number * 10 + (text.at(end).unicode() - u'0');
                ++end;
            }
            // For %0, a lone %, or a number beyond the values, the % itself is copied and the scan
            // resumes at the next character, so the digits are copied as they stand.
            if (number >= 1 && number <= values.size()) {
                formatted += values.at(number - 1);
                index = end - 1;
                continue;
            }
        }
        formatted += text.at(index);
    }
    return formatted;
}

QString localizedFormat(const QString &key, const QStringList &values)
{
    return formatText(localizedString(key), values);
}
