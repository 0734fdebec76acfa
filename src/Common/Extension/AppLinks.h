#pragma once

#include <QList>
#include <QString>

// The addresses the app opens or sends to, and the maker's other apps, as text. They
// come from one bundled data file (resources/data/appLinks.json), read once, so a
// deployment replaces them in one place. A value the file lacks is empty, which opens
// nothing.
class AppLinks
{
public:
    // One app of the maker's, as the settings screen lists it.
    struct OtherApp
    {
        QString name;
        // In the interface language, English when the file has no text for it.
        QString subtitle;
        QString logoName;
        QString storeAddress;
    };

    static QString termsOfUse();
    static QString privacyPolicy();
    // The form where users tell us about a result.
    static QString feedbackForm();
    // The app's write-review page in the store.
    static QString writeReview();
    static QString socialProfile();
    // The app's web page, as shared with others.
    static QString webPage();
    static QString supportMail();
    static QList<OtherApp> otherApps();
};
