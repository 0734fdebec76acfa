/*
 * Tests localized lookups against a small fixture table set rather than the app's own tables. Each
 * case sets the PreferredLanguages override and then calls localizedString,
 * localizedUppercaseString, localizedFormat or AppLanguage::displayName. Text is looked up in the
 * interface language's table, then English, then NoTranslate, and finally the key itself comes
 * back. formatText is tested on its own without the fixture, since it only fills placeholders in a
 * given string.
 */
#include "Localization/Localization.h"

#include "Localization/AppLanguage.h"
#include "Localization/StringTables.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A tiny set of tables (English, Turkish, NoTranslate) in which each key sits in
// the tables its name says.
class LocalizationWithFixtureTables : public testing::Test
{
protected:
    // Runs before each test, so every lookup in these fixture tests reads the fixture tables under
    // the resource path.
    void SetUp() override { StringTables::setDirectory(u":/fixtures/strings"_s); }

    // A one-entry list makes that entry alone decide both the interface language and current().
    static void preferLanguage(const QString &language)
    {
        PreferredLanguages::setOverride(QStringList{language});
    }
};

} // namespace

// Traces: under tr-TR, onlyEnglish is missing from Turkish and comes from English as "file list".
// Under en-US, onlyTurkish is missing from English and the Turkish table is never consulted, so
// the key comes back. ja-JP has no table, so English serves.
TEST_F(LocalizationWithFixtureTables, LooksInTheInterfaceLanguageThenEnglishThenNoTranslate)
{
    const struct
    {
        QString preferred;
        QString key;
        QString expected;
    } cases[] = {
        {u"tr-TR"_s, u"both"_s, u"iki tablo"_s},
        {u"tr-TR"_s, u"onlyTurkish"_s, u"yalnızca burada"_s},
        {u"tr-TR"_s, u"onlyEnglish"_s, u"file list"_s},
        // A table that gives back the key itself lacks the text.
        {u"tr-TR"_s, u"sameAsKeyInTurkish"_s, u"Shown in English"_s},
        {u"tr-TR"_s, u"onlyNoTranslate"_s, u"Vesk"_s},
        {u"tr-TR"_s, u"nowhere"_s, u"nowhere"_s},
        {u"en-US"_s, u"both"_s, u"Both tables"_s},
        {u"en-US"_s, u"onlyTurkish"_s, u"onlyTurkish"_s},
        {u"en-US"_s, u"onlyNoTranslate"_s, u"Vesk"_s},
        {u"ja-JP"_s, u"onlyEnglish"_s, u"file list"_s},
    };
    for (const auto &c : cases) {
        preferLanguage(c.preferred);
        EXPECT_EQ(localizedString(c.key), c.expected)
            << c.preferred.toStdString() << " " << c.key.toStdString();
    }
}

// Under tr-TR, the Turkish text "iki tablo" becomes "İKİ TABLO" with dotted capitals. The English
// texts (onlyEnglish, mini) and the NoTranslate text keep a plain I, so casing follows the text's
// language, not only the preferred one.
TEST_F(LocalizationWithFixtureTables,
       CapitalisesEnglishTextTheEnglishWayAndTranslatedTextByTheDevicesLanguage)
{
    const struct
    {
        QString preferred;
        QString key;
        QString expected;
    } cases[] = {
        {u"tr-TR"_s, u"onlyEnglish"_s, u"FILE LIST"_s},
        {u"tr-TR"_s, u"mini"_s, u"MINI KIT"_s}, // the Turkish table holds the English text
        {u"tr-TR"_s, u"onlyNoTranslate"_s, u"VESK"_s},
        {u"tr-TR"_s, u"both"_s, u"İKİ TABLO"_s},
        {u"en-US"_s, u"mini"_s, u"MINI KIT"_s},
    };
    for (const auto &c : cases) {
        preferLanguage(c.preferred);
        EXPECT_EQ(localizedUppercaseString(c.key), c.expected)
            << c.preferred.toStdString() << " " << c.key.toStdString();
    }
}

// displayName reads only the interface language's table. Under tr-TR the Turkish fixture has no
// text for turkish's name key, so the key "TR" itself comes back rather than the English
// "Turkish".
TEST_F(LocalizationWithFixtureTables, LanguageNamesComeFromTheInterfaceLanguageOnlyWithoutEnglishFallback)
{
    const struct
    {
        QString preferred;
        AppLanguage language;
        QString expected;
    } cases[] = {
        {u"tr-TR"_s, AppLanguage::english, u"İngilizce"_s},
        {u"tr-TR"_s, AppLanguage::turkish, u"TR"_s},
        {u"en-US"_s, AppLanguage::turkish, u"Turkish"_s},
        {u"en-US"_s, AppLanguage::arabic, u"\u0639\u0631\u0628\u064A"_s},
    };
    for (const auto &c : cases) {
        preferLanguage(c.preferred);
        EXPECT_EQ(c.language.displayName(), c.expected)
            << c.preferred.toStdString() << " " << c.language.value();
    }
}

// As the phone picks one of an app's translations: the first preferred language that the
// app has a table for, not only the first one; English when it has none of them. Texts and
// language names both come from it, while the backend is still told the first preferred
// language's match.
TEST_F(LocalizationWithFixtureTables, TheFirstPreferredLanguageWithATableIsTheInterfaceLanguage)
{
    const struct
    {
        QStringList preferred;
        QString text;
        QString englishName;
    } cases[] = {
        {{u"ja-JP"_s, u"tr-TR"_s}, u"iki tablo"_s, u"İngilizce"_s},
        {{u"ja-JP"_s, u"zh-Hans-CN"_s, u"tr"_s}, u"iki tablo"_s, u"İngilizce"_s},
        {{u"en-GB"_s, u"tr-TR"_s}, u"Both tables"_s, u"English"_s},
        {{u"ja-JP"_s, u"zh-Hans-CN"_s}, u"Both tables"_s, u"English"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.preferred.join(u',').toStdString());
        PreferredLanguages::setOverride(c.preferred);
        EXPECT_EQ(localizedString(u"both"_s), c.text);
        EXPECT_EQ(AppLanguage(AppLanguage::english).displayName(), c.englishName);
    }
    // With ja-JP first, current() falls to English even though the texts above came from the
    // Turkish table. current() and the interface language can therefore differ for the same list.
    PreferredLanguages::setOverride(QStringList{u"ja-JP"_s, u"tr-TR"_s});
    EXPECT_EQ(AppLanguage::current(), AppLanguage::english);
}

TEST_F(LocalizationWithFixtureTables, FormatsTheInterfaceLanguagesText)
{
    // The Turkish text orders the placeholders %2 then %1, so the same values 3 and 5 come out as
    // "5 içinden 3".
    preferLanguage(u"tr-TR"_s);
    EXPECT_EQ(localizedFormat(u"progress"_s, {u"3"_s, u"5"_s}), u"5 içinden 3"_s);
    preferLanguage(u"en-US"_s);
    EXPECT_EQ(localizedFormat(u"progress"_s, {u"3"_s, u"5"_s}), u"3 of 5"_s);
}

// Placeholders are 1-based and each is replaced from the original text: "%1 %2" with values "%2",
// "y" gives "%2 y", because inserted values are not scanned again. A placeholder with no value
// stays as written, and %0 is left alone. "%10" is not read as %1 followed by 0. A lone trailing %
// is kept.
TEST(Localization, FormatTextFillsPlaceholdersAndSurvivesMissingOrExtraValues)
{
    const struct
    {
        QString text;
        QStringList values;
        QString expected;
    } cases[] = {
        {u"Version %1"_s, {u"2.1"_s}, u"Version 2.1"_s},
        {u"Getting ready… %1%"_s, {u"40"_s}, u"Getting ready… 40%"_s},
        {u"%2 içinden %1"_s, {u"3"_s, u"5"_s}, u"5 içinden 3"_s},
        {u"%1 and %1"_s, {u"x"_s}, u"x and x"_s},
        {u"%1 and %2"_s, {u"x"_s}, u"x and %2"_s},
        {u"No placeholder"_s, {u"x"_s}, u"No placeholder"_s},
        {u"%1 %2"_s, {u"%2"_s, u"y"_s}, u"%2 y"_s},
        {u"100% sure, %0"_s, {u"x"_s}, u"100% sure, %0"_s},
        {u"%10 items"_s, {u"a"_s}, u"%10 items"_s},
        {u"ends with %"_s, {}, u"ends with %"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(formatText(c.text, c.values), c.expected) << c.text.toStdString();
    }
}
