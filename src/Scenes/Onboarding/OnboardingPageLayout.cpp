#include "OnboardingPageLayout.h"

#include "Common/Extension/LayoutConstants.h"
#include "Common/Extension/ScreenButton.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <algorithm>
#include <cmath>

qreal OnboardingPageLayout::pictureHeight()
{
    return LayoutConstants::screenHeight() * 425.0 / 844.0 - 30.0;
}

qreal OnboardingPageLayout::pictureSideMargin()
{
    const qreal width = LayoutConstants::screenWidth();
    // Whole points, so that a phone's picture, a fraction of a point narrower than the
    // screen, has none.
    return std::floor(std::max(0.0, width - pictureHeight() * pictureAspect) / 2.0);
}

void OnboardingPageLayout::pinPage(AnchorLayout &layout, QWidget *picture, QWidget *title,
                                   QWidget *description, const Anchor &top, std::optional<qreal> titleHeight)
{
    const qreal scale = LayoutConstants::layoutScale();
    const qreal margin = pictureSideMargin();
    layout.pin(picture)
        .top(top + pictureTop)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(pictureHeight());
    AnchorLayout::Pin titlePin = layout.pin(title);
    // Equal insets on both sides keep it centred.
    titlePin.top(Anchor::of(picture).bottom - titleOverlap * scale)
        .leading(Anchor::parent().leading + margin + titleSideInset * scale)
        .trailing(Anchor::parent().trailing - margin - titleSideInset * scale);
    if (titleHeight) {
        titlePin.height(*titleHeight * scale);
    }
    layout.pin(description)
        .top(Anchor::of(title).bottom + descriptionSpacing * scale)
        .leading(Anchor::parent().leading + margin + descriptionSideInset * scale)
        .trailing(Anchor::parent().trailing - margin - descriptionSideInset * scale);
}

InsettedLabel *OnboardingPageLayout::makeLabel(QWidget *parent, const QFont &font, const QColor &colour)
{
    auto *label = new InsettedLabel(parent);
    label->setFont(font);
    label->setTextColor(colour);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

void OnboardingPageLayout::pinButton(AnchorLayout &layout, Button *button)
{
    const qreal scale = LayoutConstants::layoutScale();
    layout.pin(button)
        .bottom(Anchor::safeArea().bottom - buttonBottom)
        .centerX(Anchor::parent().centerX)
        .width(buttonWidth * scale)
        .height(ScreenHelpers::pillButtonHeight * scale);
}
