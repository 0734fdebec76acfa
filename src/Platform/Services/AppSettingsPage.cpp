/*
 * Keeps the settings page's texts in one static, set by setTexts and read by texts(), and reaches
 * the shared page, SettingsAppPage by default, which setShared can replace.
 */
#include "AppSettingsPage.h"

#include "SettingsAppPage.h"

namespace {

AppSettingsPage::Texts &installedTexts()
{
    // A function-local static is built on first use, so setTexts works even when it runs before
    // any other static setup.
    static AppSettingsPage::Texts texts;
    return texts;
}

} // namespace

void AppSettingsPage::setTexts(const Texts &texts)
{
    installedTexts() = texts;
}

const AppSettingsPage::Texts &AppSettingsPage::texts()
{
    return installedTexts();
}

AppSettingsPage &AppSettingsPage::shared()
{
    return sharedInstanceOf<AppSettingsPage, SettingsAppPage>().get();
}

void AppSettingsPage::setShared(std::unique_ptr<AppSettingsPage> page)
{
    sharedInstanceOf<AppSettingsPage, SettingsAppPage>().replace(std::move(page));
}
