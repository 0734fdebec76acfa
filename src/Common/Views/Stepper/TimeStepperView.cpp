/*
 * Shows minutes as hours and zero-padded minutes, and enables the buttons by the min and max time.
 */
#include "TimeStepperView.h"

#include "Platform/UI/Controls/InsettedLabel.h"

TimeStepperView::TimeStepperView(QWidget *parent)
    : StepperView(parent)
{
    setObjectName(QStringLiteral("timeStepperView"));
}

void TimeStepperView::updateValueLabel()
{
    // Hours do not wrap: 1440 shows as "24:00" and 5 as "0:05".
    valueLabel()->setText(QStringLiteral("%1:%2").arg(m_time / 60).arg(m_time % 60, 2, 10, QLatin1Char('0')));
}

void TimeStepperView::updateButtons()
{
    enableButtons(m_time, m_minTime, m_maxTime);
}
