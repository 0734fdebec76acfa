#pragma once

class StepperView;

// The owner of a stepper: hears its two buttons and decides what changes.
class StepperViewDelegate
{
public:
    virtual ~StepperViewDelegate() = default;

    virtual void stepperViewDidTapIncrease(StepperView *stepper) = 0;
    virtual void stepperViewDidTapDecrease(StepperView *stepper) = 0;
};
