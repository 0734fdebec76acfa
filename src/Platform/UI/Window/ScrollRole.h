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
