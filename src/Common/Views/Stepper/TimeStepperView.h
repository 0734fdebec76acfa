#pragma once

#include "StepperView.h"
#include "StepperViewProtocol.h"

// A stepper for a time of day in minutes, 0 to 1440, shown as hours and minutes
// ("1:05"). It starts with an empty label and both buttons enabled, until its owner
// sets a time and asks it to show it.
class TimeStepperView : public StepperView, public StepperViewProtocol
{
    Q_OBJECT

public:
    explicit TimeStepperView(QWidget *parent = nullptr);

    int maxTime() const { return m_maxTime; }
    void setMaxTime(int minutes) { m_maxTime = minutes; }
    int minTime() const { return m_minTime; }
    void setMinTime(int minutes) { m_minTime = minutes; }
    int time() const { return m_time; }
    void setTime(int minutes) { m_time = minutes; }

    void updateValueLabel() override;
    // Increase is enabled unless the time is the maximum, decrease unless it is the
    // minimum.
    void updateButtons() override;

private:
    int m_maxTime = 1440;
    int m_minTime = 0;
    int m_time = 0;
};
