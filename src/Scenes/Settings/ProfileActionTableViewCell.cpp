/*
 * Lays out a settings action row and fills it from a Basic row model. The constructor builds the
 * icon column, a stretching primary label and a trailing secondary label inside `m_stackView`,
 * then makes that widget fill the cell. `configure` can be called again on the same cell; it sets
 * every shown value each time, so nothing from a previous row is left over.
 */
#include "ProfileActionTableViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "ProfileRowViews.h"
#include "ProfileTableViewCellModel.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int iconSide = 24;

} // namespace

ProfileActionTableViewCell::ProfileActionTableViewCell(QWidget *parent)
    : TableViewCell(parent)
    , m_leftIconImageView(ProfileRowViews::makeIcon(iconSide))
    , m_primaryLabel(ProfileRowViews::makeLabel(AppFonts::regular(16), AppColors::primaryTextColor()))
    , m_secondaryLabel(ProfileRowViews::makeLabel(AppFonts::regular(14), AppColors::secondaryTextColor()))
    , m_stackView(new QWidget(this))
{
    m_primaryLabel->setObjectName(u"primaryLabel"_s);
    m_secondaryLabel->setObjectName(u"secondaryLabel"_s);
    // A value too long for the row (a language's name) shows whole, in a smaller font.
    m_secondaryLabel->setAdjustsFontSizeToFitWidth(true);
    auto *stack = new QHBoxLayout(m_stackView);
    // Only the sides are inset, by 24. Vertically the content fills the row.
    stack->setContentsMargins(int(ProfileRowViews::sideInset), 0, int(ProfileRowViews::sideInset), 0);
    stack->setSpacing(int(LayoutConstants::spacing12));
    stack->addWidget(ProfileRowViews::makeIconColumn(m_leftIconImageView));
    // The text takes the room the secondary text leaves.
    stack->addWidget(m_primaryLabel, 1);
    stack->addWidget(m_secondaryLabel);
    ProfileRowViews::fill(this, m_stackView);
}

void ProfileActionTableViewCell::configure(const ProfileTableViewCellModel &model)
{
    // Any model that does not hold a Basic row returns here and leaves the cell untouched.
    const auto *row = std::get_if<ProfileTableViewCellModel::Basic>(&model.value);
    if (!row) {
        return;
    }
    // Less emphasis sets the whole stack to 0.5 alpha. Normal emphasis resets it to 1.0, so a
    // reused cell does not stay dimmed.
    ViewAnimation::setAlpha(m_stackView, row->emphasisLevel == EmphasisLevel::less ? dimmedAlpha : 1.0);
    m_primaryLabel->setText(row->primaryText);
    // A row without a secondary text clears the label, so no text remains from an earlier row.
    m_secondaryLabel->setText(row->secondaryText.value_or(QString()));
    // The icon is loaded at 24 by 24 points for the cell's device pixel ratio.
    m_leftIconImageView->setImage(
        ImageAssets::image(row->leftIconName, QSize(iconSide, iconSide), devicePixelRatioF()));
}
