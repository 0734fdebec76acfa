/*
 * Checks the app's language list and how the device's preferred languages choose one of them. The
 * first test pins the order, codes and name keys of allCases(). The other two set the
 * PreferredLanguages override for each case and read back a result. current() looks only at the
 * first preferred language, while interfaceLanguage() takes the first preferred language that
 * matches any app language. Matching goes by the first two letters and minds case, and en-US is
 * the answer when nothing matches or the list is empty.
 */
#include "Localization/AppLanguage.h"

#include "Platform/Foundation/PreferredLanguages.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppLanguage, ListsTheFourteenLanguagesWithTheirCodesAndNameKeys)
{
    const struct
    {
        QString code;
        QString displayNameKey;
    } expected[] = {
        {u"en-US"_s, u"EN"_s}, {u"tr-TR"_s, u"TR"_s},
        {u"es-ES"_s, u"ES"_s}, {u"fr-FR"_s, u"FR"_s},
        {u"de-DE"_s, u"DE"_s}, {u"ru-RU"_s, u"RU"_s},
        {u"it-IT"_s, u"IT"_s}, {u"pt-BR"_s, u"PT"_s},
        {u"da-DK"_s, u"DA"_s}, {u"nl-NL"_s, u"NL"_s},
        {u"nb-NO"_s, u"NO"_s}, {u"sv-SE"_s, u"SV"_s},
        {u"vi-VN"_s, u"VI"_s}, {u"ar-AR"_s, QString::fromUtf8("\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A")},
    };
    const QList<AppLanguage> &all = AppLanguage::allCases();
    // ASSERT on the count stops the test before the index loop, so a short or long list never
    // reads past the expected table.
    ASSERT_EQ(all.size(), std::size(expected));
    // Entries are compared by position, so reordering allCases() fails this test even when the
    // same languages are present.
    for (qsizetype index = 0; index < all.size(); ++index) {
        EXPECT_EQ(all.at(index).code(), expected[index].code) << "at " << index;
        EXPECT_EQ(all.at(index).displayNameKey(), expected[index].displayNameKey) << "at " << index;
    }
}

TEST(AppLanguage, TheFirstPreferredLanguageChoosesTheInterfaceLanguageByItsFirstTwoLetters)
{
    const struct
    {
        QStringList preferred;
        QString code;
    } cases[] = {
        {{u"ar-SA"_s}, u"ar-AR"_s},
        {{u"fr-CA"_s}, u"fr-FR"_s},
        {{u"ja-JP"_s}, u"en-US"_s},
        {{u"pt-PT"_s}, u"pt-BR"_s},
        {{u"nb-NO"_s}, u"nb-NO"_s},
        {{u"en-GB"_s}, u"en-US"_s},
        {{u"zh-Hans-CN"_s}, u"en-US"_s},
        {{u"de-CH"_s}, u"de-DE"_s},
        {{u"tr"_s}, u"tr-TR"_s},
        {{u"TR-tr"_s}, u"en-US"_s},             // the comparison minds letter case
        {{u"ja-JP"_s, u"fr-FR"_s}, u"en-US"_s}, // only the first preferred language counts
        {{}, u"en-US"_s},
    };
    for (const auto &c : cases) {
        PreferredLanguages::setOverride(c.preferred);
        EXPECT_EQ(AppLanguage::current().code(), c.code) << c.preferred.join(u',').toStdString();
    }
}

// Unlike current(), the list is walked. For "ja-JP, zh-Hans-CN, pt-PT, fr-FR" the answer is pt-BR,
// because pt-PT is the first entry whose two letters match. For "en-GB, de-DE" it stays en-US,
// because en already matches at the first entry.
TEST(AppLanguage, TheInterfaceLanguageIsTheFirstPreferredLanguageThatMatchesOne)
{
    const struct
    {
        QStringList preferred;
        QString code;
    } cases[] = {
        {{u"ja-JP"_s, u"de-DE"_s}, u"de-DE"_s},
        {{u"ja-JP"_s, u"zh-Hans-CN"_s, u"pt-PT"_s, u"fr-FR"_s}, u"pt-BR"_s},
        {{u"de-CH"_s, u"fr-FR"_s}, u"de-DE"_s},
        {{u"en-GB"_s, u"de-DE"_s}, u"en-US"_s},
        {{u"ja-JP"_s, u"TR-tr"_s}, u"en-US"_s},
        {{}, u"en-US"_s},
    };
    for (const auto &c : cases) {
        PreferredLanguages::setOverride(c.preferred);
        EXPECT_EQ(AppLanguage::interfaceLanguage().code(), c.code) << c.preferred.join(u',').toStdString();
    }
}
