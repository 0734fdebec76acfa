/*
 * Builds the empty-list placeholder from its view model with one AnchorLayout. The icon fills the
 * view less iconInset, a fixed-size button sits below the centre, and a wrapped title ends above
 * the button. The icon image is rendered again on every resize.
 */
#include "EmptyStateView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"

EmptyStateView::EmptyStateView(EmptyStateViewModel viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::move(viewModel))
    , m_icon(new ImageView(this))
{
    setObjectName(QStringLiteral("emptyStateView"));
    m_icon->setObjectName(QStringLiteral("emptyStateIcon"));

    auto *title = new InsettedLabel(this);
    title->setObjectName(QStringLiteral("emptyStateTitle"));
    title->setText(m_viewModel.title);
    title->setFont(AppFonts::medium(16));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    // The title's frame overhangs by 32 on each side, and insets of 64 bring its text 32 inside
    // the view: −32 + 64 = +32 from each edge.
    const int textInset = int(2 * titleOverhang);
    title->setEdgeInsets(QMargins(textInset, 0, textInset, 0));
    title->setTextColor(AppColors::lightWhiteDarkWhite());

    auto *button = new Button(this);
    button->setObjectName(QStringLiteral("emptyStateButton"));
    button->setTitle(m_viewModel.buttonTitle);
    button->setFont(AppFonts::bold(14));
    button->setTitleColor(AppColors::whiteOrBlack());
    button->setBackgroundColor(AppColors::lightWhiteDarkWhite());
    button->setCornerRadius(buttonCornerRadius);
    button->setHapticMode(HapticMode::none);
    button->setAction(m_viewModel.buttonAction);

    // The button first: the title hangs from it.
    auto *layout = new AnchorLayout(this);
    layout->pin(m_icon)
        .top(Anchor::parent().top + iconInset)
        .leading(Anchor::parent().leading + iconInset)
        .bottom(Anchor::parent().bottom - iconInset)
        .trailing(Anchor::parent().trailing - iconInset);
    layout->pin(button)
        .width(buttonSize.width())
        .height(buttonSize.height())
        .centerX(Anchor::parent().centerX)
        .centerY(Anchor::parent().centerY + buttonCenterOffset);
    // For a 300-point square view, the button's centre is at 150 + 24 = 174 and its top at 174 −
    // 18 = 156, so the title's bottom lands at 156 − 24 = 132.
    layout->pin(title)
        .leading(Anchor::parent().leading - titleOverhang)
        .trailing(Anchor::parent().trailing + titleOverhang)
        .bottom(Anchor::of(button).top - titleSpacing);
}

void EmptyStateView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Drawn afresh at the size it is shown, so a vector icon stays sharp.
    const QSize iconSize = size() - QSize(2 * iconInset, 2 * iconInset);
    // A view 48 points or less in either direction gives an empty size, and the icon gets a null
    // image instead of a render request.
    m_icon->setImage(iconSize.isEmpty()
                         ? QImage()
                         : ImageAssets::image(m_viewModel.iconName, iconSize, devicePixelRatioF()));
}
