#include "ScreenButton.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Images/ImageAssets.h"

#include <QPointer>

Button *ScreenHelpers::makeButton(const QObject *screen, std::function<void()> action)
{
    auto *button = new Button;
    button->setHapticMode(HapticMode::heavy);
    button->setAction([owner = QPointer<const QObject>(screen), action = std::move(action)] {
        if (owner) {
            action();
        }
    });
    return button;
}

Button *ScreenHelpers::makeImageButton(const QObject *screen, const QString &imageName, int side,
                                       std::function<void()> action)
{
    Button *button = makeButton(screen, std::move(action));
    button->setObjectName(imageName + QStringLiteral("Button"));
    button->setFixedSize(side, side);
    button->setImage(ImageAssets::image(imageName, button->size(), button->devicePixelRatioF()));
    return button;
}
