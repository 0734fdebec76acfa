/*
 * Builds the title-and-switch row. The switch is pinned to the trailing edge and centred
 * vertically, and the label fills the rest with a 12-point gap. The switch's toggled signal is
 * forwarded to the delegate.
 */
#include "TitledSwitchView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Layout/AnchorLayout.h"

TitledSwitchView::TitledSwitchView(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titledSwitchView"));
    // As high as its contents, however much room it is offered.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleLabel = new InsettedLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("switchTitleLabel"));
    m_titleLabel->setText(title);
    m_titleLabel->setFont(AppFonts::regular(16));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());

    m_switchView = new Switch(this);
    // On shows the full primary text colour and off shows the same colour at 20% alpha, with the
    // thumb in lightBlackDarkBlack.
    m_switchView->setOnTintColor(AppColors::primaryTextColor());
    m_switchView->setOffTintColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.2));
    m_switchView->setThumbColor(AppColors::lightBlackDarkBlack());
    connect(m_switchView, &Switch::toggled, this, [this](bool on) {
        // Looked up at each toggle, so a missing or destroyed delegate means no call.
        if (auto *delegate = m_delegate.get()) {
            delegate->titledSwitchViewDidToggle(this, on);
        }
    });

    auto *layout = new AnchorLayout(this);
    layout->pin(m_switchView).trailing(Anchor::parent().trailing).centerY(Anchor::parent().centerY);
    layout->pin(m_titleLabel)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::of(m_switchView).leading - LayoutConstants::spacing12)
        .top(Anchor::parent().top)
        .bottom(Anchor::parent().bottom)
        .height(rowHeight);
}
