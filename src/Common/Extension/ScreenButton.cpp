/*
 * Builds the app's buttons on one base. makeButton wires the haptic and an action guarded by the
 * screen's lifetime, and the pill, capsule and image variants only style that base. Pill sizes and
 * the floating position scale with LayoutConstants::layoutScale, read when the button is built.
 * For example, at a scale of 1.2 a pill is 66 high with a 19.2-point title and a corner radius of
 * 33.
 */
#include "ScreenButton.h"

#include "AppColors.h"
#include "AppFonts.h"
#include "LayoutConstants.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <QPointer>

Button *ScreenHelpers::makeButton(const QObject *screen, std::function<void()> action)
{
    auto *button = new Button;
    button->setHapticMode(HapticMode::heavy);
    // Once the screen object is destroyed, taps do nothing; a null screen makes every tap do
    // nothing.
    button->setAction([owner = QPointer<const QObject>(screen), action = std::move(action)] {
        if (owner) {
            action();
        }
    });
    return button;
}

Button *ScreenHelpers::makePillButton(const QObject *screen, const QString &title,
                                      std::function<void()> action)
{
    const qreal scale = LayoutConstants::layoutScale();
    Button *button = makeButton(screen, std::move(action));
    button->setTitle(title);
    button->setFont(AppFonts::bold(pillButtonFontSize * scale));
    button->setTitleColor(AppColors::whiteOrBlack());
    button->setBackgroundColor(AppColors::secondaryBackground());
    // Half the height rounds the ends fully, giving 27.5 on a phone.
    button->setCornerRadius(pillButtonHeight * scale / 2.0);
    return button;
}

void ScreenHelpers::pinFloatingButton(AnchorLayout &layout, Button *button, qreal sideInset)
{
    const qreal scale = LayoutConstants::layoutScale();
    layout.pin(button)
        .leading(Anchor::parent().leading + sideInset)
        .trailing(Anchor::parent().trailing - sideInset)
        .height(pillButtonHeight * scale)
        .bottom(Anchor::safeArea().bottom - floatingButtonBottom * scale);
    // Raised so that siblings added earlier, such as the scrolling page, draw beneath it.
    button->raise();
}

Button *ScreenHelpers::makeCapsuleButton(const QObject *screen, const QString &title,
                                         const QColor &titleColour, std::function<void()> action)
{
    Button *button = makeButton(screen, std::move(action));
    button->setTitle(title);
    button->setFont(AppFonts::bold(14));
    button->setTitleColor(titleColour);
    // Scales the colour's own alpha, so an opaque secondary background becomes alpha 0.1.
    button->setBackgroundColor(AppColors::withAlpha(AppColors::secondaryBackground(), 0.1));
    button->setCornerRadius(24);
    // These are fixed points and, unlike the pill's sizes, are not scaled.
    button->setContentInsets(QMargins(24, 16, 24, 16));
    return button;
}

Button *ScreenHelpers::makeImageButton(const QObject *screen, const QString &imageName, int side,
                                       std::function<void()> action)
{
    Button *button = makeButton(screen, std::move(action));
    button->setObjectName(imageName + QStringLiteral("Button"));
    // The size is fixed before the picture is rendered, so the image is made at exactly side by
    // side points at the button's pixel ratio.
    button->setFixedSize(side, side);
    button->setImage(ImageAssets::image(imageName, button->size(), button->devicePixelRatioF()));
    return button;
}
