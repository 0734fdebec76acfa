#pragma once

#include <QString>

// What selecting a settings row does; the settings screen carries it out.
struct ProfileTableViewCellAction
{
    enum class Case
    {
        AppStore, // logs the other-app event and opens the app's store page
        Switch,
        Tutorial,
        Language, // opens the app's page in the system settings
        ShareTheApp,
        RateUs,
        FollowUs,
        PrivacyPolicy,
        Help,
        TermsAndConditions,
        None
    };

    // An action without a payload.
    ProfileTableViewCellAction(Case kind = Case::None)
        : kind(kind)
    {}
    static ProfileTableViewCellAction appStore(const QString &urlString, const QString &appName)
    {
        ProfileTableViewCellAction action(Case::AppStore);
        action.urlString = urlString;
        action.appName = appName;
        return action;
    }

    Case kind;
    // Only for AppStore: the app's store page and its name.
    QString urlString;
    QString appName;

    friend bool operator==(const ProfileTableViewCellAction &, const ProfileTableViewCellAction &) = default;
};
