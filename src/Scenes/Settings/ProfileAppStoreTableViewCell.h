#pragma once

#include "Platform/UI/Lists/TableViewCell.h"

class BoxView;
class ImageView;
class InsettedLabel;
class TruncatingLabel;
struct ProfileTableViewCellModel;

// A settings row that advertises another app: its logo in its own colours, its name
// above a one-line subtitle, and a get badge at the trailing side.
class ProfileAppStoreTableViewCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int iconSide = 60;
    static constexpr qreal iconCornerRadius = 12;
    static constexpr qreal verticalInset = 9;
    static constexpr int badgeHeight = 32;
    static constexpr int badgeSideInset = 24;
    static constexpr qreal badgeLetterSpacing = 2.5;

    explicit ProfileAppStoreTableViewCell(QWidget *parent = nullptr);

    ImageView *leftIconImageView() const { return m_leftIconImageView; }
    TruncatingLabel *primaryLabel() const { return m_primaryLabel; }
    TruncatingLabel *secondaryLabel() const { return m_secondaryLabel; }
    InsettedLabel *getButtonLabel() const { return m_getButtonLabel; }

    // Fills the row from an AppStore row; a row of another kind leaves it as it is.
    void configure(const ProfileTableViewCellModel &model);

private:
    ImageView *m_leftIconImageView;
    TruncatingLabel *m_primaryLabel;
    TruncatingLabel *m_secondaryLabel;
    // The badge's rounded background, holding the label.
    BoxView *m_getButtonBox;
    InsettedLabel *m_getButtonLabel;
};
