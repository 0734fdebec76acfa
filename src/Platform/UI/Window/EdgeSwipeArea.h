#pragma once

#include "TouchRole.h"

#include <QPoint>

// A view that a drag from its leading edge pulls back, as the phone's navigation stack.
// Its window's InputRouter offers it every press that lands in it before any scroll view
// may take the drag; once the area has taken a drag, the moves and the release are its
// alone and whatever was pressed is cancelled. A drag it cannot use goes on as any other.
class EdgeSwipeArea : public TouchRole
{
public:
    // What a move makes of an armed press.
    enum class Swipe
    {
        mayStart, // not yet: the drag may still become the swipe
        started,  // the swipe has taken the touch
        refused   // the drag can no longer become the swipe: the area lets go of it
    };

    // A press at `point` (the area's coordinates): whether a swipe may start from it.
    virtual bool edgeSwipePressed(const QPoint &point, quint64 timestamp) = 0;
    virtual Swipe edgeSwipeMoved(const QPoint &point, quint64 timestamp) = 0;
    // The press ended, or another view took its drag (the swipe had not started then).
    virtual void edgeSwipeEnded() = 0;
};
