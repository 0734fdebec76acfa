#pragma once

#include <QImage>
#include <QList>

class Window;

// One frame of a scroll: what the window shows after the step, taken from what it has
// drawn (so pixels that the scroll moved show as they were moved) before anything it asked
// a worker for comes in, and whether that is what painting the whole window anew gives
// once it has.
struct ScrollFrame
{
    QImage shown;
    bool matchesFullPaint = false;
};

// The frames while the window's largest vertical scroll view moves down `steps` steps of
// fast flicks, the one before the first step included.
QList<ScrollFrame> scrollFrames(Window &window, int steps);
