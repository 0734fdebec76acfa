#pragma once

#include "EmphasisLevel.h"
#include "ProfileSwitchTableViewCellModel.h"
#include "ProfileTableViewCellAction.h"

#include <QString>
#include <optional>
#include <variant>

// One row of the settings table: its kind, which decides the cell that draws it and its
// height, with what the row shows and does.
struct ProfileTableViewCellModel
{
    // A row that acts when selected: an icon, a text and, on the trailing side, a value.
    struct Basic
    {
        ProfileTableViewCellAction action;
        QString primaryText;
        std::optional<QString> secondaryText;
        QString leftIconName;
        EmphasisLevel emphasisLevel = EmphasisLevel::normal;
    };
    // A row with an on/off switch.
    struct Switch
    {
        ProfileTableViewCellAction action;
        ProfileSwitchTableViewCellModel switchModel;
    };
    // A row that advertises another app: its logo, name, subtitle and a get badge.
    struct AppStore
    {
        ProfileTableViewCellAction action;
        QString primaryText;
        std::optional<QString> secondaryText;
        QString leftIconName;
        QString rightButtonText;
    };
    // A thin separator line.
    struct Line
    {};

    std::variant<Basic, Switch, AppStore, Line> value;

    // A Basic row of normal emphasis whose text is looked up by `primaryTextKey` now.
    static ProfileTableViewCellModel basic(ProfileTableViewCellAction::Case action,
                                           const QString &primaryTextKey, const QString &leftIconName,
                                           const std::optional<QString> &secondaryText = std::nullopt);
    // What selecting the row does; nothing for a line.
    ProfileTableViewCellAction action() const;
};
