#pragma once

#include "UrlOpener.h"

// Opens addresses with the desktop's handlers. The system settings page of the app
// has no desktop counterpart, so that address cannot be opened.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool canOpen(const QUrl &url) const override;
    void open(const QUrl &url) override;
};
