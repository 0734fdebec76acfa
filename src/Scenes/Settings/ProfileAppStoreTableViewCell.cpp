/*
 * Lays out a settings row that advertises an app and fills it from an AppStore row model. The
 * constructor builds a rounded logo, a vertically centred pair of texts and a pill-shaped badge
 * holding a label, then makes the row fill the cell. `configure` sets the texts, the image and the
 * badge text each time it is called.
 */
#include "ProfileAppStoreTableViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "ProfileRowViews.h"
#include "ProfileTableViewCellModel.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int stackSpacing = 20;
constexpr int appTextSpacing = 1;
// The badge's wash: the text colour, faint.
constexpr qreal badgeBackgroundAlpha = 0.1;

} // namespace

ProfileAppStoreTableViewCell::ProfileAppStoreTableViewCell(QWidget *parent)
    : TableViewCell(parent)
    , m_leftIconImageView(new ImageView)
    , m_primaryLabel(ProfileRowViews::makeLabel(AppFonts::bold(16), AppColors::lightWhiteDarkWhite()))
    , m_secondaryLabel(ProfileRowViews::makeLabel(AppFonts::regular(14), AppColors::lightGrayDarkGray()))
    , m_getButtonBox(
          new BoxView({AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), badgeBackgroundAlpha),
                       badgeHeight / 2.0, 0.0, QColor()}))
    , m_getButtonLabel(new InsettedLabel(m_getButtonBox))
{
    m_leftIconImageView->setObjectName(u"leftIconImageView"_s);
    m_leftIconImageView->setFixedSize(iconSide, iconSide);
    m_leftIconImageView->setContentMode(ImageView::ContentMode::aspectFill);
    // The 60-point logo gets 12-point rounded corners. `aspectFill` lets the image crop rather
    // than leave gaps.
    m_leftIconImageView->setBoxLook({QColor(), iconCornerRadius, 0.0, QColor()});
    m_primaryLabel->setObjectName(u"primaryLabel"_s);
    m_secondaryLabel->setObjectName(u"secondaryLabel"_s);

    m_getButtonLabel->setObjectName(u"getButtonLabel"_s);
    // The label keeps 24 points on each side, so the badge is as wide as its text plus 48.
    m_getButtonLabel->setEdgeInsets(QMargins(badgeSideInset, 0, badgeSideInset, 0));
    m_getButtonLabel->setFont(AppFonts::bold(12));
    m_getButtonLabel->setTextColor(AppColors::lightWhiteDarkWhite());
    m_getButtonLabel->setAlignment(Qt::AlignCenter);
    m_getButtonLabel->setLetterSpacing(badgeLetterSpacing);
    auto *badge = new QVBoxLayout(m_getButtonBox);
    badge->setContentsMargins(0, 0, 0, 0);
    badge->addWidget(m_getButtonLabel);
    // Only the height is fixed. The width follows the label and its insets.
    m_getButtonBox->setFixedHeight(badgeHeight);

    auto *appText = new QVBoxLayout;
    appText->setSpacing(appTextSpacing);
    // The stretches above and below hold the name and subtitle together in the vertical middle of
    // the row.
    appText->addStretch();
    appText->addWidget(m_primaryLabel);
    appText->addWidget(m_secondaryLabel);
    appText->addStretch();

    auto *row = new QWidget;
    auto *stack = new QHBoxLayout(row);
    const int side = int(ProfileRowViews::sideInset);
    const int vertical = int(verticalInset);
    // With a 60-point logo and 9 points above and below, the row needs at least 78 points of
    // height.
    stack->setContentsMargins(side, vertical, side, vertical);
    stack->setSpacing(stackSpacing);
    stack->addWidget(m_leftIconImageView);
    stack->addLayout(appText, 1);
    stack->addWidget(m_getButtonBox);
    ProfileRowViews::fill(this, row);
}

void ProfileAppStoreTableViewCell::configure(const ProfileTableViewCellModel &model)
{
    const auto *row = std::get_if<ProfileTableViewCellModel::AppStore>(&model.value);
    if (!row) {
        return;
    }
    m_primaryLabel->setText(row->primaryText);
    // A missing subtitle clears the label instead of leaving an earlier row's text.
    m_secondaryLabel->setText(row->secondaryText.value_or(QString()));
    m_leftIconImageView->setImage(
        ImageAssets::image(row->leftIconName, QSize(iconSide, iconSide), devicePixelRatioF()));
    // The badge's text comes from the model each time, not from a fixed string.
    m_getButtonLabel->setText(row->rightButtonText);
}
