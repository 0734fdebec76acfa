#pragma once

#include <QString>

// Facts about the app as built.
class Bundle
{
public:
    // The version the settings screen shows: the project's version, compiled in.
    static QString appVersion() { return QStringLiteral(VESK_VERSION); }
};
