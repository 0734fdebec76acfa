/*
 * Starts every slider at the default step of five.
 */
#include "SnappableSlider.h"

SnappableSlider::SnappableSlider(QWidget *parent)
    : Slider(parent)
{
    setInterval(defaultInterval);
}
