/*
 * Keeps the page's texts in a function-local static that setTexts overwrites and texts returns by
 * reference. It also holds the shared page, a LocalSystemSettingsPage until replaced.
 */
#include "SystemSettingsPage.h"

#include "LocalSystemSettingsPage.h"

namespace {

SystemSettingsPage::Texts &installedTexts()
{
    // Until setTexts runs, this holds default-constructed texts with an empty language list.
    static SystemSettingsPage::Texts texts;
    return texts;
}

} // namespace

void SystemSettingsPage::setTexts(const Texts &texts)
{
    installedTexts() = texts;
}

const SystemSettingsPage::Texts &SystemSettingsPage::texts()
{
    return installedTexts();
}

SystemSettingsPage &SystemSettingsPage::shared()
{
    return sharedInstanceOf<SystemSettingsPage, LocalSystemSettingsPage>().get();
}

void SystemSettingsPage::setShared(std::unique_ptr<SystemSettingsPage> page)
{
    sharedInstanceOf<SystemSettingsPage, LocalSystemSettingsPage>().replace(std::move(page));
}
