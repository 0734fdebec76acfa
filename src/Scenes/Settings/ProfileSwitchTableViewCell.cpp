/*
 * Lays out a settings row with an icon, a wrapping title and a switch, and fills it from a switch
 * row model. Toggling the switch runs the closure that the last `configure` stored, through
 * `performWithHaptic` with no haptic feedback. `configure` must run before the switch is used, so
 * that the stored closure belongs to this row's model.
 */
#include "ProfileSwitchTableViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Persistence/HapticGate.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "ProfileRowViews.h"
#include "ProfileSwitchTableViewCellModel.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int iconSide = 20;
// The switch's track when off: the on colour, faint.
constexpr qreal offTintAlpha = 0.2;

} // namespace

ProfileSwitchTableViewCell::ProfileSwitchTableViewCell(QWidget *parent)
    : TableViewCell(parent)
    , m_leftIconImageView(ProfileRowViews::makeIcon(iconSide))
    , m_titleLabel(new QLabel)
    , m_switchView(new Switch)
{
    m_titleLabel->setObjectName(u"titleLabel"_s);
    // The title wraps onto further lines rather than being cut, so a long title makes the row
    // taller.
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::regular(16));
    ViewPalette::setColor(m_titleLabel, QPalette::WindowText, AppColors::lightWhiteDarkWhite());

    // The switch starts on until `configure` sets the model's state.
    m_switchView->setOn(true);
    m_switchView->setThumbColor(AppColors::lightBlackDarkBlack());
    m_switchView->setOnTintColor(AppColors::lightWhiteDarkWhite());
    m_switchView->setOffTintColor(AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), offTintAlpha));
    // Fixing the switch at its size hint keeps the layout from stretching or squeezing it, and the
    // title takes the width that is left.
    m_switchView->setFixedSize(m_switchView->sizeHint());
    // It answers a finger as the app's buttons do.
    m_switchView->setPressAnimated(true);
    // The connection reads `m_switchActionClosure` when the switch toggles, not when the
    // connection is made, so it always runs the closure from the latest `configure`.
    connect(m_switchView, &Switch::toggled, this,
            [this] { performWithHaptic(HapticMode::none, m_switchActionClosure); });

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(int(ProfileRowViews::sideInset), 0, int(ProfileRowViews::sideInset), 0);
    layout->setSpacing(int(LayoutConstants::spacing12));
    layout->addWidget(ProfileRowViews::makeIconColumn(m_leftIconImageView));
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_switchView);
    ProfileRowViews::fill(this, row);
}

void ProfileSwitchTableViewCell::configure(const ProfileSwitchTableViewCellModel &model)
{
    // An empty icon name leaves the image view with whatever image it already holds.
    if (!model.leftIconName.isEmpty()) {
        m_leftIconImageView->setImage(
            ImageAssets::image(model.leftIconName, QSize(iconSide, iconSide), devicePixelRatioF()));
    }
    m_titleLabel->setText(model.title);
    // The switch is set from the model before the action is replaced.
    m_switchView->setOn(model.isOn, false);
    // A model without an action gets a closure that does nothing, so a toggle always has something
    // to run.
    m_switchActionClosure = model.action ? model.action : [] {};
}
