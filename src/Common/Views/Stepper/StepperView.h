#pragma once

#include "Platform/Foundation/WeakDelegate.h"
#include "StepperViewDelegate.h"

#include <QWidget>

class Button;
class InsettedLabel;

// A minus button, a value label and a plus button in a row. The stepper only reports
// taps to its delegate; it never changes a value or its label by itself.
class StepperView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int buttonSide = 32;
    static constexpr int labelSpacing = 4;

    explicit StepperView(QWidget *parent = nullptr);

    StepperViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(StepperViewDelegate *delegate) { m_delegate = delegate; }

    Button *decreaseButton() const { return m_decreaseButton; }
    Button *increaseButton() const { return m_increaseButton; }
    InsettedLabel *valueLabel() const { return m_valueLabel; }

protected:
    // Enables increase unless `value` is the maximum, and decrease unless it is the
    // minimum; a value the owner put outside its bounds leaves both enabled.
    void enableButtons(int value, int minimum, int maximum);

private:
    WeakDelegate<StepperViewDelegate> m_delegate;
    Button *m_decreaseButton = nullptr;
    Button *m_increaseButton = nullptr;
    InsettedLabel *m_valueLabel = nullptr;
};
