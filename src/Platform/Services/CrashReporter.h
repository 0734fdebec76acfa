#pragma once

#include "Platform/Foundation/SharedInstance.h"

// The crash-report facility: configured once at launch with the level of what it keeps.
class CrashReporter
{
public:
    // Only errors are kept at the app's level; lower numbers keep more.
    enum class LogLevel
    {
        debug = 0,
        info = 1,
        warning = 2,
        error = 3
    };

    virtual ~CrashReporter() = default;
    virtual void setLogLevel(LogLevel level) = 0;
    virtual void configure() = 0;

    static CrashReporter &shared();
    static void setShared(std::unique_ptr<CrashReporter> reporter);
};
