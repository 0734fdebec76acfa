#pragma once

#include "ProfileTableViewCellModel.h"

#include <QList>

// What the settings screen lists: the service rows, with a separator line between each
// two, then one row per other app of the maker's.
class ProfileViewControllerViewModel
{
public:
    using Section = QList<ProfileTableViewCellModel>;

    // One empty section until the screen loads and builds the table.
    QList<Section> tableViewModel{Section()};

    // The two sections, with their texts as they are now.
    static QList<Section> buildTableViewModel();
    // The haptics switch: turns haptics off, or on with one heavy impact to feel.
    static void toggleHaptics();
    // A switch row as it is to show now: the table is built once, but the value its switch
    // shows changes under it, and a row filled again shows the value it reads for itself.
    static ProfileSwitchTableViewCellModel shownSwitchModel(const ProfileSwitchTableViewCellModel &row);
    // "Version 1.2.0", in the interface language.
    static QString versionText();
};
