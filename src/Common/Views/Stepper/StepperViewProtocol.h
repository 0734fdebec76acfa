#pragma once

// A stepper that holds a value between two bounds: after changing the value its owner
// asks it to show the value and to enable the buttons that can still move it.
class StepperViewProtocol
{
public:
    virtual ~StepperViewProtocol() = default;

    virtual void updateValueLabel() = 0;
    virtual void updateButtons() = 0;
};
