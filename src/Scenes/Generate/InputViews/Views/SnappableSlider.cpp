#include "SnappableSlider.h"

SnappableSlider::SnappableSlider(QWidget *parent)
    : Slider(parent)
{
    setInterval(defaultInterval);
}

void SnappableSlider::setInterval(int interval)
{
    m_interval = interval;
    setSnapInterval(float(interval));
}
