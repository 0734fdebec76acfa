#include "PreferredLanguages.h"

#include <QLocale>

namespace {

std::optional<QStringList> &overridden()
{
    static std::optional<QStringList> languages;
    return languages;
}

} // namespace

QStringList PreferredLanguages::list()
{
    return overridden().value_or(QLocale::system().uiLanguages());
}

void PreferredLanguages::setOverride(const std::optional<QStringList> &languages)
{
    overridden() = languages;
}
