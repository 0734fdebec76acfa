/*
 * Builds the explanation row once, in the constructor, from the shared model. The icon, title and
 * description widgets take the model's icon name, texts and fonts only here, so a later change to
 * the model does not reach them. An anchor layout places the icon at the top leading corner, puts
 * the title beside it and the description under the title. The description's bottom edge then sets
 * the row's height.
 */
#include "MenuExplanationView.h"

#include "BackgroundedImageView.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"

MenuExplanationView::MenuExplanationView(std::shared_ptr<MenuExplanationViewModel> viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::move(viewModel))
{
    setObjectName(QStringLiteral("menuExplanationView"));
    // As high as its contents, however much room it is offered.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The icon is a square of iconSide points, given to the view here and pinned to the same size
    // below, and drawn in the primary text colour.
    m_menuIconImageView = new BackgroundedImageView(m_viewModel->iconName, iconSide, iconSide,
                                                    AppColors::primaryTextColor(), true, this);

    m_titleLabel = new InsettedLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("menuTitleLabel"));
    m_titleLabel->setText(m_viewModel->titleText);
    m_titleLabel->setFont(m_viewModel->titleFont);
    m_titleLabel->setTextColor(AppColors::primaryTextColor());
    m_titleLabel->setWordWrap(true);

    m_descriptionLabel = new InsettedLabel(this);
    m_descriptionLabel->setObjectName(QStringLiteral("menuDescriptionLabel"));
    m_descriptionLabel->setText(m_viewModel->descriptionText);
    m_descriptionLabel->setFont(m_viewModel->descriptionFont);
    m_descriptionLabel->setTextColor(AppColors::secondaryTextColor());
    m_descriptionLabel->setWordWrap(true);

    auto *layout = new AnchorLayout(this);
    layout->pin(m_menuIconImageView)
        .leading(Anchor::parent().leading)
        .top(Anchor::parent().top)
        .width(iconSide)
        .height(iconSide);
    // The title's top matches the icon's top, so a one-line title sits level with the icon. It
    // wraps within the width left over after the icon and the gap.
    layout->pin(m_titleLabel)
        .leading(Anchor::of(m_menuIconImageView).trailing + LayoutConstants::spacing12)
        .trailing(Anchor::parent().trailing)
        .top(Anchor::parent().top);
    // The description lines up with the title rather than the icon. Pinning its bottom to the
    // row's bottom lets the wrapped texts decide the row's height, which the fixed vertical size
    // policy then keeps.
    layout->pin(m_descriptionLabel)
        .leading(Anchor::of(m_titleLabel).leading)
        .trailing(Anchor::parent().trailing)
        .top(Anchor::of(m_titleLabel).bottom + LayoutConstants::spacing4)
        .bottom(Anchor::parent().bottom);
}
