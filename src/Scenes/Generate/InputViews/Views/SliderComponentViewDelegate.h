#pragma once

// Hears a slider component's value change, after the slider has snapped.
class SliderComponentViewDelegate
{
public:
    virtual ~SliderComponentViewDelegate() = default;

    virtual void didChangeValue(float value) = 0;
};
