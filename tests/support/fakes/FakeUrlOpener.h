#pragma once

#include "CallLog.h"
#include "Platform/Services/UrlOpener.h"

// A recording UrlOpener for tests; its calls go into CallLog. Like this machine, it
// cannot open the app's settings page unless the test says it can.
class FakeUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl &url) const override { return url != appSettingsUrl || opensAppSettings; }
    void open(const QUrl &url) override
    {
        CallLog::shared().append(QStringLiteral("open(%1)").arg(url.toString()));
    }

    bool opensAppSettings = false;
};
