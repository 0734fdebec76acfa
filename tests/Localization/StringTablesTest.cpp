/*
 * Checks the app's real string tables three ways. Each language table must have exactly English's
 * keys, with non-blank text and the same %N placeholders. Every key the sources look up with a
 * literal, plus the keys built from styles, sizes and language names, must have English text.
 * StringTables::text must find the compiled-in tables by language code. Sources are scanned with a
 * regular expression over every .cpp and .h file under VESK_SOURCE_DIR.
 */
#include "Localization/StringTables.h"

#include "Localization/AppLanguage.h"
#include "PrintTo.h"
#include "Records/Size.h"
#include "Records/Style.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the table file directly from StringTables::defaultDirectory. A missing file records a
// failure and returns an empty object so the caller carries on. A document that is not an object
// is reported, and its empty object() is returned.
QJsonObject readTable(const QString &name)
{
    QFile file(StringTables::defaultDirectory + u'/' + name + u".json"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no table " << name.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_TRUE(document.isObject()) << name.toStdString() << ": " << error.errorString().toStdString();
    return document.object();
}

QSet<QString> placeholders(const QString &text)
{
    // One or two digits after %, so "%10" counts as one placeholder and "100% sure" as none. A set
    // records only which placeholders appear, so "%2 içinden %1" and "%1 of %2" both give {%1,
    // %2}.
    static const QRegularExpression placeholder(u"%\\d{1,2}"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// The keys of the lookups called in `source` with a whole literal as their key;
// built keys ("style." + a case name) are listed by builtKeys().
QSet<QString> keysUsedIn(const QString &source)
{
    // A key is taken only when one of the three literal forms is the whole first argument,
    // followed by a comma or closing parenthesis. That is why "QStringLiteral("style.") + name" is
    // skipped: a + follows the literal.
    static const QRegularExpression lookup(
        uR"re(\b(?:localizedString|localizedUppercaseString|localizedFormat)\(\s*)re"
        uR"re((?:QStringLiteral\(\s*"([^"]*)"\s*\)|u"([^"]*)"_s|QLatin1String\(\s*"([^"]*)"\s*\))\s*[,)])re"_s);
    QSet<QString> keys;
    for (const QRegularExpressionMatch &match : lookup.globalMatch(source)) {
        // Only the group of the alternative that matched holds a capture, so all three are checked
        // and the one present is kept.
        for (int group = 1; group <= 3; ++group) {
            if (match.hasCaptured(group)) {
                keys.insert(match.captured(group));
            }
        }
    }
    return keys;
}

QSet<QString> keysUsedInTheSources()
{
    QSet<QString> keys;
    QDirIterator sources(QStringLiteral(VESK_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        // A file that fails to open is recorded, and its empty read adds no keys, so the scan
        // still goes on to the remaining files.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        keys.unite(keysUsedIn(QString::fromUtf8(file.readAll())));
    }
    return keys;
}

// The keys the app builds from its styles, sizes and languages.
QSet<QString> builtKeys()
{
    QSet<QString> keys;
    // Style keys are "style." plus the case name, and enhance is included along with the
    // selectable styles. Each size adds its case name and that name plus ".abbreviation", and each
    // language adds its display name key.
    for (const Style &style : Style::selectableStyles() + QList<Style>{Style::enhance}) {
        keys.insert(u"style."_s + style.caseName());
    }
    for (const Size size : Size::allCases()) {
        keys.insert(size.caseName());
        keys.insert(size.caseName() + u".abbreviation"_s);
    }
    for (const AppLanguage language : AppLanguage::allCases()) {
        keys.insert(language.displayNameKey());
    }
    return keys;
}

} // namespace

TEST(StringTables, EveryLanguageHasTheEnglishKeysWithTextAndTheSamePlaceholders)
{
    const QJsonObject english = readTable(AppLanguage(AppLanguage::english).code());
    ASSERT_FALSE(english.isEmpty());
    for (const AppLanguage language : AppLanguage::allCases()) {
        const std::string name = language.code().toStdString();
        const QJsonObject table = readTable(language.code());
        // QJsonObject::keys() is sorted, so this equality demands the very same key set, with no
        // missing or extra keys. English is compared with itself as one of allCases().
        EXPECT_EQ(table.keys(), english.keys()) << name;
        for (auto text = table.begin(); text != table.end(); ++text) {
            const std::string where = name + " " + text.key().toStdString();
            // ASSERT stops at a non-string value, because toString() on it would yield empty text
            // and confuse the two checks that follow.
            ASSERT_TRUE(text->isString()) << where;
            EXPECT_FALSE(text->toString().trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(text->toString()), placeholders(english.value(text.key()).toString()))
                << where;
        }
    }
}

TEST(StringTables, EveryKeyTheAppUsesHasAnEnglishText)
{
    // The scan must read every form of literal key the code uses.
    EXPECT_EQ(
        keysUsedIn(uR"code(localizedString(QStringLiteral("a.b")); localizedUppercaseString(u"c"_s);)code"
                   uR"code( localizedFormat(QLatin1String("d"), {n}); localizedString(key);)code"
                   uR"code( localizedString(QStringLiteral("style.") + name);)code"_s),
        (QSet<QString>{u"a.b"_s, u"c"_s, u"d"_s}));

    const QJsonObject english = readTable(AppLanguage(AppLanguage::english).code());
    const QSet<QString> used = keysUsedInTheSources() + builtKeys();
    for (const QString &key : used) {
        EXPECT_TRUE(english.contains(key)) << key.toStdString();
    }
}

// An unknown language code and a missing key both give nullopt, so this lookup level does no
// English fallback. The NoTranslate table is addressed by its own name constant.
TEST(StringTables, TheAppsTablesAreCompiledInAndLookedUpByLanguageCode)
{
    EXPECT_EQ(StringTables::text(u"tr-TR"_s, u"style.noStyle"_s), u"Stil Yok"_s);
    EXPECT_EQ(StringTables::text(u"en-US"_s, u"missing.key"_s), std::nullopt);
    EXPECT_EQ(StringTables::text(u"xx-XX"_s, u"style.noStyle"_s), std::nullopt);
    EXPECT_EQ(StringTables::text(StringTables::noTranslateTable, u"size9_16.abbreviation"_s), u"9:16"_s);
}
