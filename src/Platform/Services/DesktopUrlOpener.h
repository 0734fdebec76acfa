#pragma once

#include "UrlOpener.h"

// Opens addresses with the desktop's handlers (xdg-open), and the app's settings page
// with the platform's own page for it. Whether a handler is there shows only once
// xdg-open has tried: when it fails (no web browser, no mail program), or is missing,
// the opener says so.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl &url) const override;
    void open(const QUrl &url) override;
};
