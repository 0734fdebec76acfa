#pragma once

// The rows of the settings table as records, each holding its row as `type`. The action
// rows look their texts up when they are made, so a table built once keeps the texts of
// its moment; the others take the row they are given.

#include "Localization/AppLanguage.h"
#include "ProfileTableViewCellModel.h"

// Opens the app's page in the system settings, where its language is chosen; shows the
// interface language.
struct LanguageProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type = ProfileTableViewCellModel::basic(
        ProfileTableViewCellAction::Case::Language, QStringLiteral("profile.changeLanguage"),
        QStringLiteral("Chat"), AppLanguage::current().displayName());
};

struct ShareAppProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type =
        ProfileTableViewCellModel::basic(ProfileTableViewCellAction::Case::ShareTheApp,
                                         QStringLiteral("profile.shareApp"), QStringLiteral("Send"));
};

struct RateUsProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type = ProfileTableViewCellModel::basic(
        ProfileTableViewCellAction::Case::RateUs, QStringLiteral("profile.rateUs"), QStringLiteral("Star"));
};

struct FollowUsProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type =
        ProfileTableViewCellModel::basic(ProfileTableViewCellAction::Case::FollowUs,
                                         QStringLiteral("profile.followUs"), QStringLiteral("instagram"));
};

struct HelpProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type = ProfileTableViewCellModel::basic(
        ProfileTableViewCellAction::Case::Help, QStringLiteral("profile.help"), QStringLiteral("Message"));
};

struct PrivacyPolicyProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type = ProfileTableViewCellModel::basic(
        ProfileTableViewCellAction::Case::PrivacyPolicy, QStringLiteral("profile.privacyPolicy"),
        QStringLiteral("ShieldDone"));
};

struct TermsAndConditionsProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type = ProfileTableViewCellModel::basic(
        ProfileTableViewCellAction::Case::TermsAndConditions, QStringLiteral("profile.termsAndConditions"),
        QStringLiteral("Paper"));
};

struct SwitchTableViewCellModel
{
    ProfileTableViewCellModel type;
};

struct LineProfileActionTableViewCellModel
{
    ProfileTableViewCellModel type{ProfileTableViewCellModel::Line{}};
};

// One of the maker's other apps; its action opens the app's store page.
struct OtherAppsTableViewCellModel
{
    ProfileTableViewCellModel type;
};
