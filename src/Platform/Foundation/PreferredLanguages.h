#pragma once

#include <QStringList>
#include <optional>

// The device's preferred interface languages for this app, most preferred first, as
// language tags ("de-CH", "zh-Hans-CN"): the language chosen for the app on the phone's
// settings page, when one is, ahead of the system's. They are read once, as the app
// starts; a change on the settings page shows at the next start.
class PreferredLanguages
{
public:
    static QStringList list();
    // Reads them again, as the next start of the app does.
    static void reload();
    // A fixed list in place of the device's (none brings the device's back): for tests, and for
    // a start that may not read the data folder, where the choice on the settings page is kept.
    static void setOverride(const std::optional<QStringList> &languages);
};
