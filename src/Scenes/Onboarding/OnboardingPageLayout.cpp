/*
 * Shared placement for the onboarding pages. A full-width picture is pinned below a given top
 * anchor, the title overlaps the picture's bottom, and the description follows the title's bottom.
 * A pill button is centred above the safe area. Labels come from one factory. Title insets,
 * overlap and height, and button size, grow with layoutScale; the picture's offset, the
 * description's insets and spacing, and the button's bottom gap do not.
 */
#include "OnboardingPageLayout.h"

#include "Common/Extension/LayoutConstants.h"
#include "Common/Extension/ScreenButton.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"

qreal OnboardingPageLayout::pictureHeight()
{
    // The height is proportional to screen height, less 30 points. On an 844-point-high screen it
    // is 425 - 30 = 395.
    return LayoutConstants::screenHeight() * 425.0 / 844.0 - 30.0;
}

void OnboardingPageLayout::pinPage(AnchorLayout &layout, QWidget *picture, QWidget *title,
                                   QWidget *description, const Anchor &top, DescriptionTop descriptionTop,
                                   std::optional<qreal> titleHeight)
{
    const qreal scale = LayoutConstants::layoutScale();
    layout.pin(picture)
        .top(top + pictureTop)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(pictureHeight());
    AnchorLayout::Pin titlePin = layout.pin(title);
    // Equal insets on both sides keep it centred.
    titlePin.top(Anchor::of(picture).bottom - titleOverlap * scale)
        .leading(Anchor::parent().leading + titleSideInset * scale)
        .trailing(Anchor::parent().trailing - titleSideInset * scale);
    // Without titleHeight, no height is pinned for the title.
    if (titleHeight) {
        titlePin.height(*titleHeight * scale);
    }
    // aboveTitleBottom negates the spacing, so the description's top moves up into the title's
    // frame instead of below it.
    const qreal spacing =
        descriptionTop == DescriptionTop::aboveTitleBottom ? -descriptionSpacing : descriptionSpacing;
    layout.pin(description)
        .top(Anchor::of(title).bottom + spacing)
        .leading(Anchor::parent().leading + descriptionSideInset)
        .trailing(Anchor::parent().trailing - descriptionSideInset);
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
    // Width and height follow layoutScale, while the gap above the safe area's bottom stays fixed.
    layout.pin(button)
        .bottom(Anchor::safeArea().bottom - buttonBottom)
        .centerX(Anchor::parent().centerX)
        .width(buttonWidth * scale)
        .height(ScreenHelpers::pillButtonHeight * scale);
}
