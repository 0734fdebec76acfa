#pragma once

#include "StepperView.h"
#include "StepperViewProtocol.h"

// A stepper for a count from 0 to 10, shown as the count followed by "x" ("3x"). It
// starts at 0 with its decrease button disabled.
class CountStepperView : public StepperView, public StepperViewProtocol
{
    Q_OBJECT

public:
    explicit CountStepperView(QWidget *parent = nullptr);

    int maxCount() const { return m_maxCount; }
    void setMaxCount(int count) { m_maxCount = count; }
    int minCount() const { return m_minCount; }
    void setMinCount(int count) { m_minCount = count; }
    // The owner changes the count, then asks the stepper to show it.
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }

    void updateValueLabel() override;
    // Increase is enabled unless the count is the maximum, decrease unless it is the
    // minimum.
    void updateButtons() override;

private:
    int m_maxCount = 10;
    int m_minCount = 0;
    int m_count = 0;
};
