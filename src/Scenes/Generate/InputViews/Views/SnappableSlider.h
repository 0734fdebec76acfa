#pragma once

#include "Platform/UI/Controls/Slider.h"

// A slider whose drags stop only on whole multiples of `interval` (halves round away
// from zero), so 37.4 shows as 35 and 37.5 as 40 with the default step of 5.
class SnappableSlider : public Slider
{
    Q_OBJECT

public:
    static constexpr int defaultInterval = 5;

    explicit SnappableSlider(QWidget *parent = nullptr);

    int interval() const { return int(snapInterval()); }
    void setInterval(int interval) { setSnapInterval(float(interval)); }
};
