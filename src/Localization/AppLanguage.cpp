#include "AppLanguage.h"

#include "Platform/Foundation/PreferredLanguages.h"
#include "StringTables.h"

#include <array>
#include <optional>

namespace {

struct LanguageInfo
{
    const char16_t *code;
    const char16_t *displayNameKey;
};

// By case. The codes are sent as they stand: "ar-AR" is not a standard region, and
// Norwegian is "nb-NO" with the name key "NO"; Arabic's name key is the Arabic word.
constexpr std::array<LanguageInfo, AppLanguage::arabic + 1> languages = {{
    {u"en-US", u"EN"},
    {u"tr-TR", u"TR"},
    {u"es-ES", u"ES"},
    {u"fr-FR", u"FR"},
    {u"de-DE", u"DE"},
    {u"ru-RU", u"RU"},
    {u"it-IT", u"IT"},
    {u"pt-BR", u"PT"},
    {u"da-DK", u"DA"},
    {u"nl-NL", u"NL"},
    {u"nb-NO", u"NO"},
    {u"sv-SE", u"SV"},
    {u"vi-VN", u"VI"},
    {u"ar-AR", u"\u0639\u0631\u0628\u064A"},
}};

// The two-letter prefix makes pt-PT Portuguese and nb-NO Norwegian; a language the app
// lacks (zh-Hans-CN) matches none.
std::optional<AppLanguage> matching(const QString &preferred)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        if (preferred.startsWith(language.code().left(2), Qt::CaseSensitive)) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace

AppLanguage AppLanguage::current()
{
    return matching(PreferredLanguages::list().value(0)).value_or(english);
}

AppLanguage AppLanguage::interfaceLanguage()
{
    for (const QString &preferred : PreferredLanguages::list()) {
        if (const std::optional<AppLanguage> language = matching(preferred)) {
            return *language;
        }
    }
    return english;
}

const QList<AppLanguage> &AppLanguage::allCases()
{
    static const QList<AppLanguage> cases = [] {
        QList<AppLanguage> all;
        for (int value = english; value <= arabic; ++value) {
            all.append(static_cast<Case>(value));
        }
        return all;
    }();
    return cases;
}

QString AppLanguage::code() const
{
    return QString::fromUtf16(languages.at(m_value).code);
}

Qt::LayoutDirection AppLanguage::layoutDirection() const
{
    return m_value == arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

QString AppLanguage::displayNameKey() const
{
    return QString::fromUtf16(languages.at(m_value).displayNameKey);
}

QString AppLanguage::displayName() const
{
    const QString key = displayNameKey();
    return StringTables::text(interfaceLanguage().code(), key).value_or(key);
}
