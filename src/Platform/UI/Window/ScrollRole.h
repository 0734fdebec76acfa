#pragma once

#include "TouchRole.h"

#include <QPointF>

// A view whose content a drag moves: the window's InputRouter hands a drag to the
// innermost one around the pressed view that can follow it, and tells every one around a
// press of it. Positions are on the screen; times are the events' own.
class ScrollRole : public TouchRole
{
public:
    // Whether the content can move with a drag of `movement` from here.
    virtual bool canFollow(const QPointF &movement) const = 0;
    // Whether the role keeps a drag of `movement` that neither it nor any role around it
    // can follow (a list at its end), so that the drag stops there instead of reaching the
    // view under the finger.
    virtual bool holdsDrag(const QPointF &movement) const
    {
        Q_UNUSED(movement);
        return false;
    }
    // Whether the content moves on by itself after a drag (a glide, a spring to a page): a
    // press then only stops it, and the touch is the role's.
    virtual bool isSettling() const { return false; }
    // A press landed on `view`, the role's view or one inside it, before the view
    // itself hears of it.
    virtual void pressedInside(QWidget *view) { Q_UNUSED(view); }

    virtual void beginDrag(const QPointF &globalStart, quint64 timestamp) = 0;
    virtual void dragTo(const QPointF &globalPosition, quint64 timestamp) = 0;
    // The finger lifted: the content goes on as the drag left it.
    virtual void endDrag(const QPointF &globalPosition, quint64 timestamp) = 0;
    // The touch ended without a release reaching the window: the content stops where it is.
    virtual void cancelDrag() = 0;
};
