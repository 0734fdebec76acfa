/*
 * Builds the stepper's three parts and pins them in a row: fixed-size buttons at the safe-area
 * edges and the label stretched between them. Each button forwards its tap to the matching
 * delegate method. Subclasses hold the value and call enableButtons after changing it.
 */
#include "StepperView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Window/Window.h"

StepperView::StepperView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stepperView"));
    // As high as its buttons: a taller stepper would part the label from them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Each button gets its image drawn at the side length and the widget's pixel ratio. A tap
    // calls the given delegate method through a member pointer.
    const auto makeButton = [this](const QString &name, const QString &image,
                                   void (StepperViewDelegate::*report)(StepperView *)) {
        auto *button = new Button(this);
        button->setObjectName(name);
        button->setImage(ImageAssets::image(image, QSize(buttonSide, buttonSide), devicePixelRatioF()));
        button->setAction([this, report] {
            // The delegate is looked up at tap time. With none set, or one already gone, the tap
            // does nothing.
            if (auto *delegate = m_delegate.get()) {
                (delegate->*report)(this);
            }
        });
        return button;
    };
    m_decreaseButton = makeButton(QStringLiteral("decreaseButton"), QStringLiteral("stepperMinus"),
                                  &StepperViewDelegate::stepperViewDidTapDecrease);
    m_increaseButton = makeButton(QStringLiteral("increaseButton"), QStringLiteral("stepperPlus"),
                                  &StepperViewDelegate::stepperViewDidTapIncrease);

    m_valueLabel = new InsettedLabel(this);
    m_valueLabel->setObjectName(QStringLiteral("stepperValueLabel"));
    m_valueLabel->setTextColor(AppColors::lightWhiteDarkWhite());
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setFont(AppFonts::regular(14));

    auto *layout = new AnchorLayout(this);
    layout->setSafeAreaSource([this] { return Window::safeAreaInsets(this); });
    // Pinning each 32-point button to both the safe-area top and bottom is what sets the stepper's
    // height.
    layout->pin(m_decreaseButton)
        .width(buttonSide)
        .height(buttonSide)
        .top(Anchor::safeArea().top)
        .bottom(Anchor::safeArea().bottom)
        .leading(Anchor::safeArea().leading);
    layout->pin(m_increaseButton)
        .width(buttonSide)
        .height(buttonSide)
        .top(Anchor::safeArea().top)
        .bottom(Anchor::safeArea().bottom)
        .trailing(Anchor::safeArea().trailing);
    // The label spans the full height and stops 4 points short of each button.
    layout->pin(m_valueLabel)
        .top(Anchor::parent().top)
        .bottom(Anchor::parent().bottom)
        .leading(Anchor::of(m_decreaseButton).trailing + labelSpacing)
        .trailing(Anchor::of(m_increaseButton).leading - labelSpacing);
}

void StepperView::enableButtons(int value, int minimum, int maximum)
{
    m_increaseButton->setEnabled(value != maximum);
    m_decreaseButton->setEnabled(value != minimum);
}
