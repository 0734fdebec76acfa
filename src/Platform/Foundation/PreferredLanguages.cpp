/*
 * Keeps the languages behind one mutex in two slots: an override, which list() returns whenever
 * one is set, and the list read from the system. That list is read on the first list() call and
 * replaced whole by reload().
 */
#include "PreferredLanguages.h"

#include "SystemSettingsChoices.h"

#include <QLocale>
#include <mutex>

namespace {

// Requests read the languages on workers while the GUI thread may reload them.
std::mutex &languagesMutex()
{
    static std::mutex mutex;
    return mutex;
}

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
    // The app's own choice goes to the front and is removed first so it appears only once: system
    // ["en-US", "de-CH"] with "de-CH" chosen gives ["de-CH", "en-US"].
    if (const std::optional<QString> chosen = SystemSettingsChoices::read().preferredLanguage) {
        languages.removeAll(*chosen);
        languages.prepend(*chosen);
    }
    return languages;
}

} // namespace

QStringList PreferredLanguages::list()
{
    const std::lock_guard lock(languagesMutex());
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
    // Read before the lock is taken, so workers calling list() never wait while the settings are
    // read.
    QStringList languages = readLanguages();
    const std::lock_guard lock(languagesMutex());
    atStart() = std::move(languages);
}

void PreferredLanguages::setOverride(const std::optional<QStringList> &languages)
{
    const std::lock_guard lock(languagesMutex());
    overridden() = languages;
}
