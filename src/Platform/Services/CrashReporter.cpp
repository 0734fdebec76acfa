#include "CrashReporter.h"

#include "FileCrashReporter.h"

// Reaches the shared crash reporter through sharedInstanceOf, with FileCrashReporter as default;
// setShared replaces it.
CrashReporter &CrashReporter::shared()
{
    return sharedInstanceOf<CrashReporter, FileCrashReporter>().get();
}

void CrashReporter::setShared(std::unique_ptr<CrashReporter> reporter)
{
    sharedInstanceOf<CrashReporter, FileCrashReporter>().replace(std::move(reporter));
}
