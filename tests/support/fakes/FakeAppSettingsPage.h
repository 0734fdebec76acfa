#pragma once

#include "CallLog.h"
#include "Platform/Services/AppSettingsPage.h"

// An AppSettingsPage that shows nothing; its openings go into CallLog.
class FakeAppSettingsPage : public AppSettingsPage
{
public:
    void open() override { CallLog::shared().append(QStringLiteral("appSettingsPage.open")); }
};
