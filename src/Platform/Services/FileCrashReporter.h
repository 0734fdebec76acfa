#pragma once

#include "CrashReporter.h"

#include <QString>

// Keeps Qt's warnings and errors, and fatal signals, in <data folder>/crash.log. The
// messages still reach the usual output too.
class FileCrashReporter : public CrashReporter
{
public:
    void setLogLevel(LogLevel level) override { m_level = level; }
    void configure() override;

    static QString logPath();

private:
    LogLevel m_level = LogLevel::error;
    bool m_configured = false;
};
