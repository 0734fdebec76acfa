#pragma once

#include <QString>

// What a titled slider with a percentage read-out shows: its title, where it starts,
// its range and the step it snaps to.
struct SliderComponentViewModel
{
    QString title;
    float defaultValue = 0;
    float minValue = 0;
    float maxValue = 0;
    int interval = 0;
};
