#include "PreferredLanguages.h"

#include "SystemAppSettings.h"

#include <QLocale>

namespace {

std::optional<QStringList> &overridden()
{
    static std::optional<QStringList> languages;
    return languages;
}

std::optional<QStringList> &atStart()
{
    static std::optional<QStringList> languages;
    return languages;
}

QStringList readLanguages()
{
    QStringList languages = QLocale::system().uiLanguages();
    if (const std::optional<QString> chosen = SystemAppSettings::read().preferredLanguage) {
        languages.removeAll(*chosen);
        languages.prepend(*chosen);
    }
    return languages;
}

} // namespace

QStringList PreferredLanguages::list()
{
    if (overridden()) {
        return *overridden();
    }
    if (!atStart()) {
        atStart() = readLanguages();
    }
    return *atStart();
}

void PreferredLanguages::reload()
{
    atStart() = readLanguages();
}

void PreferredLanguages::setOverride(const std::optional<QStringList> &languages)
{
    overridden() = languages;
}
