#pragma once

#include "CallLog.h"
#include "Platform/Services/UrlOpener.h"

#include <QList>

// A recording UrlOpener for tests; its calls go into CallLog and the opened addresses
// into `opened`. Unlike the desktop's, it cannot open the app's settings page unless told
// to; with `opensNothing` it can open no address at all.
class FakeUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl &url) const override
    {
        return !opensNothing && (opensAppSettings || url != appSettingsUrl);
    }
    void open(const QUrl &url) override
    {
        CallLog::shared().append(QStringLiteral("open(%1)").arg(url.toString()));
        opened.append(url);
    }

    bool opensNothing = false;
    bool opensAppSettings = false;
    QList<QUrl> opened;
};
