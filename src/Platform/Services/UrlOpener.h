#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QString>
#include <QUrl>

// Opens addresses outside the app: web pages, mail, store pages, and the app's page in
// the phone's settings. Where nothing can open an address, it says so over the screen
// on top of the key window.
class UrlOpener
{
public:
    // The phone's address of the app's own page in the system settings.
    static inline const QUrl appSettingsUrl = QUrl(QStringLiteral("app-settings:"));

    // What the opener says, in the interface language; the app hands them down at start.
    struct Texts
    {
        QString cannotOpen;
        QString ok;
    };
    static void setTexts(const Texts &texts);

    virtual ~UrlOpener() = default;
    virtual bool canOpen(const QUrl &url) const = 0;
    virtual void open(const QUrl &url) = 0;
    // Opens a valid address that the opener can open; for any other it says that
    // nothing can open it. True when it opened.
    bool openIfPossible(const QUrl &url);
    // The app's page in the system settings.
    void openAppSettings();

    static UrlOpener &shared();
    static void setShared(std::unique_ptr<UrlOpener> opener);

protected:
    // Tells the user that nothing could open an address, in an alert with one button.
    static void sayCannotOpen();
};
