#pragma once

#include "Platform/UI/Lists/TableViewCell.h"

class ImageView;
class TruncatingLabel;
struct ProfileTableViewCellModel;

// A settings row that acts when selected: an icon, the row's text and, on the trailing
// side, a secondary text (the language row's language), in a smaller font when the row
// is too narrow for it. A row of less emphasis shows at half strength. Nothing shows
// while it is pressed or selected.
class ProfileActionTableViewCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal dimmedAlpha = 0.5;

    explicit ProfileActionTableViewCell(QWidget *parent = nullptr);

    ImageView *leftIconImageView() const { return m_leftIconImageView; }
    TruncatingLabel *primaryLabel() const { return m_primaryLabel; }
    TruncatingLabel *secondaryLabel() const { return m_secondaryLabel; }
    // Holds everything the row shows.
    QWidget *stackView() const { return m_stackView; }

    // Fills the row from a Basic row; a row of another kind leaves it as it is.
    void configure(const ProfileTableViewCellModel &model);

private:
    ImageView *m_leftIconImageView;
    TruncatingLabel *m_primaryLabel;
    TruncatingLabel *m_secondaryLabel;
    QWidget *m_stackView;
};
