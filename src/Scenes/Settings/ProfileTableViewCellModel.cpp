/*
 * Builds Basic rows with their text looked up at once, and reads a row's selection action out of
 * whichever alternative its variant holds.
 */
#include "ProfileTableViewCellModel.h"

#include "Localization/Localization.h"

ProfileTableViewCellModel ProfileTableViewCellModel::basic(ProfileTableViewCellAction::Case action,
                                                           const QString &primaryTextKey,
                                                           const QString &leftIconName,
                                                           const std::optional<QString> &secondaryText)
{
    return {
        Basic{action, localizedString(primaryTextKey), secondaryText, leftIconName, EmphasisLevel::normal}};
}

ProfileTableViewCellAction ProfileTableViewCellModel::action() const
{
    return std::visit(
        [](const auto &row) {
            // Basic, Switch and AppStore all have an action member, and this compile-time check
            // picks it up; a Line has none, so it yields a default action of kind None.
            if constexpr (requires { row.action; }) {
                return row.action;
            } else {
                return ProfileTableViewCellAction{};
            }
        },
        value);
}
