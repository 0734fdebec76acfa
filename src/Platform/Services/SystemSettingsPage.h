#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <QList>
#include <QString>

// The phone's settings page for this app, in its settings app: the app's preferred
// language and its access to the camera. It opens over whatever the window shows and
// the user comes back from it; what is chosen there is the platform's
// (SystemSettingsChoices), read by the app as the phone's own settings.
class SystemSettingsPage
{
public:
    struct Language
    {
        // A language tag; empty for following the system's languages.
        QString tag;
        QString name;
    };

    // What the page says, in the interface language; the app hands them down at start.
    struct Texts
    {
        QString title;
        QString accessHeader;
        QString camera;
        QString languageHeader;
        // In the order shown, following the system first.
        QList<Language> languages;
        // Below the languages: the app starts again in the chosen one, or, where it
        // cannot, uses it from the next start.
        QString restartNote;
        QString nextStartNote;
        // The app could not start again after all: the language applies at the next start.
        QString restartFailed;
        QString done;
        // When a choice cannot be kept.
        QString failureTitle;
        QString failureMessage;
        QString ok;
    };
    static void setTexts(const Texts &texts);
    static const Texts &texts();

    virtual ~SystemSettingsPage() = default;
    virtual void open() = 0;

    static SystemSettingsPage &shared();
    static void setShared(std::unique_ptr<SystemSettingsPage> page);
};
