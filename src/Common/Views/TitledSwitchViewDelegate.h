#pragma once

class TitledSwitchView;

// The owner of a titled switch: hears the user flip it.
class TitledSwitchViewDelegate
{
public:
    virtual ~TitledSwitchViewDelegate() = default;

    virtual void titledSwitchViewDidToggle(TitledSwitchView *view, bool isOn) = 0;
};
