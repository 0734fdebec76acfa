#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QUrl>

// Opens addresses outside the app: web pages, mail, store pages.
class UrlOpener
{
public:
    // The phone's address of the app's own page in the system settings.
    static inline const QUrl appSettingsUrl = QUrl(QStringLiteral("app-settings:"));

    virtual ~UrlOpener() = default;
    virtual bool canOpen(const QUrl &url) const = 0;
    virtual void open(const QUrl &url) = 0;
    // Opens a valid address that the opener can open; anything else is left alone.
    // True when it opened.
    bool openIfPossible(const QUrl &url);
    // The app's page in the system settings; nothing happens where it cannot be opened.
    void openAppSettings();

    static UrlOpener &shared();
    static void setShared(std::unique_ptr<UrlOpener> opener);
};
