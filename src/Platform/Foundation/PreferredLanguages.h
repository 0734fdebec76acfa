#pragma once

#include <QStringList>
#include <optional>

// The device's preferred interface languages, most preferred first, as language
// tags ("de-CH", "zh-Hans-CN").
class PreferredLanguages
{
public:
    static QStringList list();
    // For tests: a fixed list in place of the system's (none brings the system's back).
    static void setOverride(const std::optional<QStringList> &languages);
};
