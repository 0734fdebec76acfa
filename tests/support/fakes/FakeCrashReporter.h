#pragma once

#include "CallLog.h"
#include "Platform/Services/CrashReporter.h"

// A recording CrashReporter for tests; its calls go into CallLog.
class FakeCrashReporter : public CrashReporter
{
public:
    void setLogLevel(LogLevel level) override
    {
        CallLog::shared().append(QStringLiteral("crash.setLogLevel(%1)").arg(int(level)));
    }
    void configure() override { CallLog::shared().append(QStringLiteral("crash.configure")); }
};
