#pragma once

#include "Platform/UI/Lists/TableViewCell.h"

#include <functional>

class ImageView;
class QLabel;
class Switch;
struct ProfileSwitchTableViewCellModel;

// A settings row with an on/off switch: an icon, the row's text and the switch at the
// trailing side. Flipping the switch runs the action of the row it was last filled for;
// the action is not told the new position.
class ProfileSwitchTableViewCell : public TableViewCell
{
    Q_OBJECT

public:
    explicit ProfileSwitchTableViewCell(QWidget *parent = nullptr);

    ImageView *leftIconImageView() const { return m_leftIconImageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    Switch *switchView() const { return m_switchView; }

    void configure(const ProfileSwitchTableViewCellModel &model);

private:
    ImageView *m_leftIconImageView;
    QLabel *m_titleLabel;
    Switch *m_switchView;
    std::function<void()> m_switchActionClosure = [] {};
};
