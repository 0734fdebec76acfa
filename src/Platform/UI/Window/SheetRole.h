#pragma once

#include "ScrollRole.h"

// A sheet along the bottom of the window (a presented sheet, a pop-up's sheet) as a scroll
// role of its container: the window's InputRouter hands it a drag down anywhere on it that
// nothing inside can follow (a list at its top, a view that does not scroll), and a drag up
// that nothing inside takes, which moves it only a little. How it follows and where it
// comes to rest is each sheet's own.
class SheetRole : public ScrollRole
{
public:
    // A drag down.
    bool canFollow(const QPointF &movement) const override;
    // Any vertical drag.
    bool holdsDrag(const QPointF &movement) const override;
};
