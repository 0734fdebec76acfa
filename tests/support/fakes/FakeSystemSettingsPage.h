#pragma once

#include "CallLog.h"
#include "Platform/Services/SystemSettingsPage.h"

// An SystemSettingsPage that shows nothing; its openings go into CallLog.
class FakeSystemSettingsPage : public SystemSettingsPage
{
public:
    void open() override { CallLog::shared().append(QStringLiteral("systemSettingsPage.open")); }
};
