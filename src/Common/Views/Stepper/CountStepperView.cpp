/*
 * Shows the count as "<n>x" and enables the buttons by the count's min and max.
 */
#include "CountStepperView.h"

#include "Platform/UI/Controls/InsettedLabel.h"

CountStepperView::CountStepperView(QWidget *parent)
    : StepperView(parent)
{
    setObjectName(QStringLiteral("countStepperView"));
    // Called here so the stepper shows "0x", with decrease disabled, before any owner updates it.
    updateValueLabel();
    updateButtons();
}

void CountStepperView::updateValueLabel()
{
    valueLabel()->setText(QStringLiteral("%1x").arg(m_count));
}

void CountStepperView::updateButtons()
{
    enableButtons(m_count, m_minCount, m_maxCount);
}
